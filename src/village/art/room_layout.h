// Where each design room's pieces stand, in which order they are drawn, where the hand pointer sits
// on them and which colourways they come in: the data a design scene reads to build a room. (A
// table in code for now; it is plain data, ready to move to an asset file.)
//
// Places are in reference pixels of the 1080×1920 portrait frame, x right and y down, top-left
// corner and size. A screen of another shape shows the whole reference frame, centred and scaled to
// fit (`roomFrame`); the room's backdrop is painted for the whole screen, so the extra space at the
// sides (3:4) or above and below (9:20) shows more wall and floor. Draw the backdrop first, then the
// pieces by rising `order` (ties in table order): the rug lies under the table, sofa and chairs; the
// curtains hang over the window of the backdrop.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/vec2.h"
#include "village/art/room_style.h"

namespace pv::villageart {

constexpr float kRoomRefW = 1080.f, kRoomRefH = 1920.f;

enum class RoomPieceKind { Curtains, Rug, Shelf, Fireplace, Lamp, Sofa, Table, Armchair, Plant };

struct RoomPiecePlan {
  RoomPieceKind kind;
  std::string_view name;             // "sofa", "curtains", ...: unique within the room
  Rect place;                        // reference pixels (top-left, size)
  int order;                         // drawing order, higher in front
  Vec2 pointerOffset;                // reference pixels from the tap outline's centre to the fingertip
  std::vector<RoomFinish> finishes;  // the colourways, colour k is entry k (at least four)
};

struct RoomPlan {
  RoomStyle style;
  std::string_view name;              // the room's title
  std::vector<RoomPiecePlan> pieces;  // in the room's piece order (the order the progress keys use)
};

/// The room of a style; every room has at least six pieces.
const RoomPlan& roomPlan(RoomStyle style);
/// Piece `i` of the room; indices out of range give the room's first piece.
const RoomPiecePlan& roomPiece(RoomStyle style, int i);
/// The room's piece indices by drawing order (back to front).
std::vector<int> roomDrawOrder(RoomStyle style);
/// The fewest colourways any piece of any room has: how many colour buttons a scene can show.
int roomColourwayCount();

/// How the reference frame maps onto a w×h screen: screen = offset + reference × scale.
struct RoomFrame {
  float scale = 1.f;
  Vec2 offset;
  Vec2 toScreen(Vec2 ref) const { return offset + ref * scale; }
  Rect toScreen(const Rect& ref) const {
    return {offset.x + ref.x * scale, offset.y + ref.y * scale, ref.w * scale, ref.h * scale};
  }
};
RoomFrame roomFrame(int w, int h);

/// The window of the backdrop in reference pixels (the curtains are laid out around it).
Rect roomWindowRect();
/// The line where the wall meets the floor, reference pixels from the top.
constexpr float kRoomFloorY = 1200.f;

}  // namespace pv::villageart
