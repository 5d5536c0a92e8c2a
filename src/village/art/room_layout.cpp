/*
 * Holds the fixed plan of each styled room and answers questions about it: which pieces there are,
 * where they stand, in what order to paint them and which colour finishes they offer. The plans
 * are built once, on first use, and handed out by reference. A piece is known by its index in its
 * room's list, and the draw order returns those same indexes for looking pieces up. Places are
 * given in one reference space, which the room frame fits into a real view by a single scale and
 * an offset.
 */
#include "village/art/room_layout.h"

#include <algorithm>
#include <array>
#include <limits>

namespace pv::villageart {

namespace {

// The order of the three colours matters, as the painters give each its own part: on a shelf they
// are the body, the trim and the accents, on a table the top, the legs and the things on it.
RoomFinish roomF(const char* main, const char* second, const char* accent) {
  return {Color::hex(main), Color::hex(second), Color::hex(accent)};
}

// The places every room shares: the window wall with its curtains, a tall piece on the left, a
// floor lamp on the right, the sofa under the window, the rug in front with the table on it, and
// an armchair and a plant in the front corners.
constexpr Rect kSlotCurtains{250, 300, 580, 690};
// The size equals the canonical box of both the shelf and the fireplace, so either can stand here.
// The place overlaps the curtains by 70 and the sofa by 60 in x, and the draw order settles which
// one is in front.
constexpr Rect kSlotTall{30, 560, 290, 700};
constexpr Rect kSlotLamp{855, 600, 200, 690};
constexpr Rect kSlotSofa{260, 930, 560, 360};
constexpr Rect kSlotRug{110, 1240, 860, 330};
// The same size as the table's canonical box. Its first 60 units in y overlap the sofa, so the
// table needs a higher draw order than the sofa to stand in front of it.
constexpr Rect kSlotTable{335, 1230, 410, 250};
constexpr Rect kSlotArmchair{36, 1230, 350, 420};
constexpr Rect kSlotPlant{862, 1290, 190, 360};

// Where the hand points from each outline's centre: the curtains' middle is the window between the
// panels and the rug's middle is under the table, so those point at a panel and the rug's front edge.
constexpr Vec2 kPointCurtains{-215, 40};
// Measured from the middle of the rug's place (540, 1405), this lands at y 1530, between the
// table's lower edge at 1480 and the rug's at 1570. Moving either place means checking this offset
// again.
constexpr Vec2 kPointRug{0, 125};
// From the middle of the lamp's place this goes up to y 755, in the upper quarter of a piece that
// runs from 600 to 1290.
constexpr Vec2 kPointLamp{0, -190};
constexpr Vec2 kPointNone{0, 0};
constexpr Vec2 kPointTall{0, -40};

// One line per piece reads as the table it is.
// clang-format off
RoomPlan roomMeadow() {
  // Each row gives the kind, the label, the place, the draw order, the pointing offset and four
  // finishes. A row's position is the piece's index, so inserting or swapping rows changes what a
  // stored index means. The five rooms list their places in the same sequence, which keeps an
  // index on the same spot from room to room.
  return {RoomStyle::MeadowFarm, "Farmhouse Parlour",
          {
              {RoomPieceKind::Curtains, "curtains", kSlotCurtains, 10, kPointCurtains,
               {roomF("#E8524A", "#8A5A2B", "#FFF6E8"), roomF("#4E8FE0", "#8A5A2B", "#FFF6E8"),
                roomF("#5DBB63", "#8A5A2B", "#FFF6E8"), roomF("#F2B732", "#8A5A2B", "#FFF6E8")}},
              {RoomPieceKind::Rug, "rug", kSlotRug, 20, kPointRug,
               {roomF("#E8704A", "#F2C14E", "#7FBF6A"), roomF("#5B9BE0", "#F4E1B0", "#E8524A"),
                roomF("#9C7BD6", "#F7B7C8", "#F2E6C8"), roomF("#6CB86C", "#F2D16B", "#D98B4A")}},
              {RoomPieceKind::Shelf, "dresser", kSlotTall, 30, kPointTall,
               {roomF("#7FB8E0", "#B57A45", "#3D7FD0"), roomF("#9ACD8A", "#B57A45", "#E8524A"),
                roomF("#F2D6A0", "#9C6A3A", "#4E8FE0"), roomF("#E58A7A", "#B57A45", "#5DBB63")}},
              {RoomPieceKind::Lamp, "lamp", kSlotLamp, 30, kPointLamp,
               {roomF("#F7C65A", "#8A5A2B", "#E8524A"), roomF("#F2A2B8", "#FFF4DC", "#D9607A"),
                roomF("#8ECFE8", "#8A5A2B", "#FFFFFF"), roomF("#B6E08A", "#B57A45", "#FFF4DC")}},
              {RoomPieceKind::Sofa, "sofa", kSlotSofa, 30, kPointNone,
               {roomF("#E8704A", "#8A5A2B", "#F2D16B"), roomF("#7DB87A", "#8A5A2B", "#F7A8B8"),
                roomF("#5E9BE0", "#6B4226", "#FFD36B"), roomF("#F2C14E", "#8A5A2B", "#5E9BE0")}},
              {RoomPieceKind::Table, "table", kSlotTable, 40, kPointNone,
               {roomF("#C98A52", "#8A5A2B", "#4E8FE0"), roomF("#7FB8E0", "#FFF4DC", "#E8524A"),
                roomF("#E8704A", "#FFF4DC", "#F2C14E"), roomF("#8CC084", "#8A5A2B", "#FF8FB1")}},
              {RoomPieceKind::Armchair, "armchair", kSlotArmchair, 50, kPointNone,
               {roomF("#F2A2B8", "#8A5A2B", "#FFF4DC"), roomF("#7FB8E0", "#8A5A2B", "#F2C14E"),
                roomF("#F2C14E", "#6B4226", "#E8704A"), roomF("#8CC084", "#8A5A2B", "#E8524A")}},
              {RoomPieceKind::Plant, "sunflowers", kSlotPlant, 50, kPointNone,
               {roomF("#D9704A", "#F2C14E", "#FFD21F"), roomF("#4E8FE0", "#FFFFFF", "#FF8FB1"),
                roomF("#F2E6C8", "#5E9BE0", "#FFD21F"), roomF("#8CC084", "#FFF4DC", "#FF7A5A")}},
          }};
}

RoomPlan roomSeaside() {
  // Places, draw orders and pointing offsets match the other rooms, and what differs is the style,
  // the labels and the finishes. The label does not choose the piece: the wicker chair is still of
  // the Armchair kind.
  return {RoomStyle::Seaside, "Beach House",
          {
              {RoomPieceKind::Curtains, "curtains", kSlotCurtains, 10, kPointCurtains,
               {roomF("#6EC6E8", "#C9A87A", "#FFFFFF"), roomF("#2F5FA8", "#C9A87A", "#FFFFFF"),
                roomF("#FF8A7A", "#C9A87A", "#FFF6E8"), roomF("#7FD6B8", "#C9A87A", "#FFFFFF")}},
              {RoomPieceKind::Rug, "rug", kSlotRug, 20, kPointRug,
               {roomF("#2F5FA8", "#F4E6C8", "#FF8A7A"), roomF("#6EC6E8", "#FFFFFF", "#F2C14E"),
                roomF("#FF8A7A", "#FFF4DC", "#2F5FA8"), roomF("#7FD6B8", "#F4E6C8", "#2F8F9C")}},
              {RoomPieceKind::Shelf, "shelf", kSlotTall, 30, kPointTall,
               {roomF("#8FD3E8", "#FFFFFF", "#FF8A7A"), roomF("#FFFFFF", "#6EC6E8", "#2F5FA8"),
                roomF("#2F5FA8", "#FFF4DC", "#F2C14E"), roomF("#F4E1C0", "#C9A87A", "#2F8F9C")}},
              {RoomPieceKind::Lamp, "lamp", kSlotLamp, 30, kPointLamp,
               {roomF("#FFF4DC", "#2F5FA8", "#FF8A7A"), roomF("#6EC6E8", "#FFF4DC", "#2F5FA8"),
                roomF("#FF8A7A", "#FFFFFF", "#2F5FA8"), roomF("#F2C14E", "#2F8F9C", "#FFF4DC")}},
              {RoomPieceKind::Sofa, "sofa", kSlotSofa, 30, kPointNone,
               {roomF("#2F5FA8", "#FFFFFF", "#FF8A7A"), roomF("#6EC6E8", "#FFF4DC", "#FFFFFF"),
                roomF("#7FD6B8", "#FFFFFF", "#F2C14E"), roomF("#FF8A7A", "#FFF4DC", "#2F5FA8")}},
              {RoomPieceKind::Table, "table", kSlotTable, 40, kPointNone,
               {roomF("#F4E1C0", "#FFFFFF", "#2F8F9C"), roomF("#6EC6E8", "#FFFFFF", "#FF8A7A"),
                roomF("#2F5FA8", "#FFF4DC", "#F2C14E"), roomF("#FF8A7A", "#FFFFFF", "#2F5FA8")}},
              {RoomPieceKind::Armchair, "wicker chair", kSlotArmchair, 50, kPointNone,
               {roomF("#FF8A7A", "#E0B878", "#FFFFFF"), roomF("#6EC6E8", "#E0B878", "#2F5FA8"),
                roomF("#2F5FA8", "#F4E1C0", "#F2C14E"), roomF("#7FD6B8", "#C9A87A", "#FFF4DC")}},
              {RoomPieceKind::Plant, "palm", kSlotPlant, 50, kPointNone,
               {roomF("#2F5FA8", "#FFFFFF", "#6EC6E8"), roomF("#FF8A7A", "#FFF4DC", "#FFFFFF"),
                roomF("#F4E1C0", "#2F8F9C", "#6EC6E8"), roomF("#6EC6E8", "#FFFFFF", "#2F5FA8")}},
          }};
}

RoomPlan roomForest() {
  // The bookcase is a plain Shelf. The shelf painter has no case for this style, so it reaches the
  // default one with four rows of books.
  return {RoomStyle::Forest, "Woodland Lodge",
          {
              {RoomPieceKind::Curtains, "curtains", kSlotCurtains, 10, kPointCurtains,
               {roomF("#4F9A5A", "#6B4226", "#F2C14E"), roomF("#C2553A", "#6B4226", "#F2D6A0"),
                roomF("#2F7F86", "#6B4226", "#F2C14E"), roomF("#8E3A5A", "#6B4226", "#F2B8C8")}},
              {RoomPieceKind::Rug, "rug", kSlotRug, 20, kPointRug,
               {roomF("#C2553A", "#F2C14E", "#4F9A5A"), roomF("#4F9A5A", "#F2E6C8", "#C2553A"),
                roomF("#2F7F86", "#F2C14E", "#F2E6C8"), roomF("#D9A441", "#6B4226", "#4F9A5A")}},
              {RoomPieceKind::Shelf, "bookcase", kSlotTall, 30, kPointTall,
               {roomF("#A0643A", "#C2553A", "#4F9A5A"), roomF("#6FAF7A", "#FFF4DC", "#C2553A"),
                roomF("#D9A05A", "#2F7F86", "#F2C14E"), roomF("#7A4A30", "#F2C14E", "#8E3A5A")}},
              {RoomPieceKind::Lamp, "lantern", kSlotLamp, 30, kPointLamp,
               {roomF("#F2C14E", "#6B4226", "#C2553A"), roomF("#C2553A", "#4A3020", "#F2C14E"),
                roomF("#4F9A5A", "#6B4226", "#F2E6C8"), roomF("#2F7F86", "#8A5A2B", "#F2C14E")}},
              {RoomPieceKind::Sofa, "sofa", kSlotSofa, 30, kPointNone,
               {roomF("#A0502E", "#4A3020", "#F2C14E"), roomF("#4F9A5A", "#4A3020", "#C2553A"),
                roomF("#2F7F86", "#6B4226", "#F2C14E"), roomF("#8E3A5A", "#4A3020", "#F2D6A0")}},
              {RoomPieceKind::Table, "log table", kSlotTable, 40, kPointNone,
               {roomF("#E0B07A", "#7A4A30", "#C2553A"), roomF("#C98A52", "#5A3A22", "#F2C14E"),
                roomF("#F2C89A", "#8A5A2B", "#4F9A5A"), roomF("#B87848", "#4A3020", "#2F7F86")}},
              {RoomPieceKind::Armchair, "armchair", kSlotArmchair, 50, kPointNone,
               {roomF("#C2553A", "#4A3020", "#F2C14E"), roomF("#6B8E3A", "#4A3020", "#F2E6C8"),
                roomF("#D9A441", "#6B4226", "#2F7F86"), roomF("#2F7F86", "#4A3020", "#C2553A")}},
              {RoomPieceKind::Plant, "fern", kSlotPlant, 50, kPointNone,
               {roomF("#C2553A", "#F2C14E", "#F2E6C8"), roomF("#2F7F86", "#F2E6C8", "#F2C14E"),
                roomF("#F2E6C8", "#4F9A5A", "#C2553A"), roomF("#6B4226", "#D9A441", "#F2E6C8")}},
          }};
}

RoomPlan roomMountain() {
  // Here a Fireplace takes the tall place at index 2, with the same draw order and pointing offset
  // as the shelf it stands in for. Its finish colours the stones with the first value, the mantel
  // and picture frame with the second, and the clock and half of the bunting with the third.
  return {RoomStyle::Mountain, "Alpine Chalet",
          {
              {RoomPieceKind::Curtains, "curtains", kSlotCurtains, 10, kPointCurtains,
               {roomF("#D9413A", "#7A4A2A", "#FFF4DC"), roomF("#3F7FC8", "#7A4A2A", "#FFF4DC"),
                roomF("#4F9A5A", "#7A4A2A", "#F2C14E"), roomF("#E89A3A", "#7A4A2A", "#FFF4DC")}},
              {RoomPieceKind::Rug, "rug", kSlotRug, 20, kPointRug,
               {roomF("#D9413A", "#FFF4DC", "#2F5FA8"), roomF("#2F5FA8", "#F2C14E", "#D9413A"),
                roomF("#4F9A5A", "#FFF4DC", "#E89A3A"), roomF("#E89A3A", "#6B4226", "#FFF4DC")}},
              {RoomPieceKind::Fireplace, "fireplace", kSlotTall, 30, kPointTall,
               {roomF("#E0B88A", "#8A5A2B", "#D9413A"), roomF("#AFC0D8", "#6B4226", "#F2C14E"),
                roomF("#D9826A", "#5A3A22", "#FFF4DC"), roomF("#F2E6D0", "#A0643A", "#3F7FC8")}},
              {RoomPieceKind::Lamp, "lamp", kSlotLamp, 30, kPointLamp,
               {roomF("#D9413A", "#7A4A2A", "#FFF4DC"), roomF("#F2C14E", "#6B4226", "#D9413A"),
                roomF("#FFF4DC", "#7A4A2A", "#3F7FC8"), roomF("#4F9A5A", "#7A4A2A", "#F2C14E")}},
              {RoomPieceKind::Sofa, "sofa", kSlotSofa, 30, kPointNone,
               {roomF("#D9413A", "#A0643A", "#FFF4DC"), roomF("#3F7FC8", "#A0643A", "#F2C14E"),
                roomF("#4F9A5A", "#8A5A2B", "#D9413A"), roomF("#F2E6D0", "#7A4A2A", "#D9413A")}},
              {RoomPieceKind::Table, "table", kSlotTable, 40, kPointNone,
               {roomF("#C98A52", "#7A4A2A", "#D9413A"), roomF("#E0B07A", "#8A5A2B", "#3F7FC8"),
                roomF("#A0643A", "#5A3A22", "#F2C14E"), roomF("#D9413A", "#FFF4DC", "#F2C14E")}},
              {RoomPieceKind::Armchair, "rocking chair", kSlotArmchair, 50, kPointNone,
               {roomF("#D9413A", "#A0643A", "#FFF4DC"), roomF("#3F7FC8", "#8A5A2B", "#FFF4DC"),
                roomF("#F2C14E", "#7A4A2A", "#D9413A"), roomF("#4F9A5A", "#A0643A", "#F2E6D0")}},
              {RoomPieceKind::Plant, "alpine flowers", kSlotPlant, 50, kPointNone,
               {roomF("#D9413A", "#FFF4DC", "#FFFFFF"), roomF("#3F7FC8", "#FFF4DC", "#F2C14E"),
                roomF("#C98A52", "#7A4A2A", "#FF8FB1"), roomF("#4F9A5A", "#FFF4DC", "#FFFFFF")}},
          }};
}

RoomPlan roomSnow() {
  // Index 2 is a Fireplace again, and this style makes its painter choose bricks, a mirror and
  // stockings. With the first finish the accent #D9414F colours the body of one stocking and the
  // cuff of the other.
  return {RoomStyle::Snow, "Snowy Cabin",
          {
              {RoomPieceKind::Curtains, "curtains", kSlotCurtains, 10, kPointCurtains,
               {roomF("#5E8FD9", "#B08A5A", "#FFFFFF"), roomF("#D9414F", "#B08A5A", "#FFFFFF"),
                roomF("#3F8F6A", "#B08A5A", "#FFF4DC"), roomF("#A68BD9", "#B08A5A", "#FFFFFF")}},
              {RoomPieceKind::Rug, "rug", kSlotRug, 20, kPointRug,
               {roomF("#EAF3FF", "#8FB8E8", "#D9414F"), roomF("#D9414F", "#FFF4DC", "#3F8F6A"),
                roomF("#5E8FD9", "#EAF3FF", "#F2C14E"), roomF("#A68BD9", "#F2E6FF", "#FFFFFF")}},
              {RoomPieceKind::Fireplace, "fireplace", kSlotTall, 30, kPointTall,
               {roomF("#E8A090", "#6B4226", "#D9414F"), roomF("#DDE6F2", "#8A5A2B", "#3F8F6A"),
                roomF("#B8A0D9", "#6B4226", "#F2C14E"), roomF("#C9A27A", "#5A3A22", "#5E8FD9")}},
              {RoomPieceKind::Lamp, "lamp", kSlotLamp, 30, kPointLamp,
               {roomF("#FFF4DC", "#D9414F", "#3F8F6A"), roomF("#8FB8E8", "#FFF4DC", "#5E8FD9"),
                roomF("#D9414F", "#FFF4DC", "#F2C14E"), roomF("#3F8F6A", "#FFF4DC", "#D9414F")}},
              {RoomPieceKind::Sofa, "sofa", kSlotSofa, 30, kPointNone,
               {roomF("#D9414F", "#6B4226", "#FFF4DC"), roomF("#5E8FD9", "#6B4226", "#F2C14E"),
                roomF("#F2E6D0", "#8A5A2B", "#D9414F"), roomF("#3F8F6A", "#6B4226", "#FFF4DC")}},
              {RoomPieceKind::Table, "table", kSlotTable, 40, kPointNone,
               {roomF("#C98A52", "#8A5A2B", "#D9414F"), roomF("#FFFFFF", "#8FB8E8", "#5E8FD9"),
                roomF("#A0643A", "#5A3A22", "#F2C14E"), roomF("#8FB8E8", "#FFF4DC", "#D9414F")}},
              {RoomPieceKind::Armchair, "armchair", kSlotArmchair, 50, kPointNone,
               {roomF("#A68BD9", "#6B4226", "#FFFFFF"), roomF("#D9414F", "#6B4226", "#FFF4DC"),
                roomF("#8FB8E8", "#8A5A2B", "#FFFFFF"), roomF("#3F8F6A", "#6B4226", "#D9414F")}},
              {RoomPieceKind::Plant, "little fir", kSlotPlant, 50, kPointNone,
               {roomF("#D9414F", "#FFF4DC", "#F2C14E"), roomF("#5E8FD9", "#FFFFFF", "#D9414F"),
                roomF("#F2E6D0", "#3F8F6A", "#D9414F"), roomF("#C98A52", "#6B4226", "#5E8FD9")}},
          }};
}

// clang-format on

const std::array<RoomPlan, kRoomStyles>& roomPlans() {
  // The sequence has to follow the numeric values of RoomStyle, because plans are looked up by
  // position and not by the style stored in them. A new style needs its builder added at the
  // matching place. Being a static local, the array is built on the first call and lives until the
  // program ends, so references into it stay valid.
  static const std::array<RoomPlan, kRoomStyles> plans = {roomMeadow(), roomSeaside(), roomForest(), roomMountain(),
                                                          roomSnow()};
  return plans;
}
}  // namespace

const RoomPlan& roomPlan(RoomStyle style) {
  // A style outside the range is pulled to the nearest end instead of failing: a negative value
  // gives the first plan, one that is too large the last.
  int i = std::clamp(int(style), 0, kRoomStyles - 1);
  return roomPlans()[size_t(i)];
}

// An index outside the list yields the room's first piece, the curtains, so a caller cannot tell a
// bad index from 0. This relies on each plan having at least one piece, since front() on an empty
// list is undefined.
const RoomPiecePlan& roomPiece(RoomStyle style, int i) {
  const RoomPlan& r = roomPlan(style);
  if (i < 0 || size_t(i) >= r.pieces.size()) return r.pieces.front();
  return r.pieces[size_t(i)];
}

// Returns indexes into the room's list, lowest draw order first, so that later pieces are painted
// over earlier ones. The list itself is left untouched, as its positions are what roomPiece takes.
std::vector<int> roomDrawOrder(RoomStyle style) {
  const RoomPlan& r = roomPlan(style);
  std::vector<int> order(r.pieces.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  // The sort must be stable because draw orders repeat. The tall piece, the lamp and the sofa
  // share 30 and keep their listed sequence 2, 3, 4, so the sofa is painted after the tall piece
  // where their places overlap.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return r.pieces[size_t(a)].order < r.pieces[size_t(b)].order; });
  return order;
}

// Takes the smallest number of finishes over the pieces of all rooms, so an index below the result
// is valid for any piece. At present each has four and the result is 4; a single piece with three
// would lower it to 3 for the whole set.
int roomColourwayCount() {
  // Starting from the largest value lets the first piece set the minimum. It also means that the
  // plans must hold at least one piece, or this starting value would be cast to int.
  size_t fewest = std::numeric_limits<size_t>::max();
  for (const RoomPlan& r : roomPlans())
    for (const RoomPiecePlan& p : r.pieces) fewest = std::min(fewest, p.finishes.size());
  return int(fewest);
}

// Fits the reference room into a view of w by h without distortion and centres it. A reference
// point is placed at offset + point × scale.
RoomFrame roomFrame(int w, int h) {
  // Sizes of zero or less count as 1, which keeps the scale above zero for a view that has no size
  // yet.
  float W = float(std::max(w, 1)), H = float(std::max(h, 1));
  RoomFrame f;
  // The tighter direction sets the scale, so the whole room stays visible. A view twice as wide as
  // the reference and equally high gets scale 1, an x offset of half the reference width and a y
  // offset of 0.
  f.scale = std::min(W / kRoomRefW, H / kRoomRefH);
  f.offset = {(W - kRoomRefW * f.scale) * 0.5f, (H - kRoomRefH * f.scale) * 0.5f};
  return f;
}

// In the same reference units as the places above. The window is centred on x 540 like the
// curtains and leaves 95 of their width free on each side. The curtains' pointing offset leads to
// x 325, inside the left strip from 250 to 345, so changing the window's width affects that too.
Rect roomWindowRect() { return {345, 390, 390, 490}; }

}  // namespace pv::villageart
