/*
 * Turns a room style, a piece index and a colourway into a picture. `paintRoomPiece` looks up the
 * piece's plan, settles its finish, opens a canvas measured in the fixed box of the piece's kind
 * and hands both to that kind's painter. Painters may use fixed coordinates, so a box size changed
 * here must be changed in its painter too.
 */
#include "village/art/room_piece_art.h"

#include <cmath>

#include "village/art/room_piece_painters.h"

namespace pv::villageart {

namespace {
// The box each painter draws in (the shared slots of the room layout).
Vec2 roomPieceCanonical(RoomPieceKind kind) {
  switch (kind) {
    case RoomPieceKind::Curtains:
      return {580, 690};
    case RoomPieceKind::Rug:
      return {860, 330};
    case RoomPieceKind::Shelf:
    case RoomPieceKind::Fireplace:
      return {290, 700};
    case RoomPieceKind::Lamp:
      return {200, 690};
    case RoomPieceKind::Sofa:
      return {560, 360};
    case RoomPieceKind::Table:
      return {410, 250};
    case RoomPieceKind::Armchair:
      return {350, 420};
    case RoomPieceKind::Plant:
      return {190, 360};
  }
  return {100, 100};
}

void roomPieceDispatch(Painter& p, RoomPieceKind kind, const roomkit::PieceLook& look, Vec2 box) {
  switch (kind) {
    case RoomPieceKind::Curtains:
      roompaint::curtains(p, look, box);
      return;
    case RoomPieceKind::Rug:
      roompaint::rug(p, look, box);
      return;
    case RoomPieceKind::Shelf:
      roompaint::shelf(p, look, box);
      return;
    case RoomPieceKind::Fireplace:
      roompaint::fireplace(p, look, box);
      return;
    case RoomPieceKind::Lamp:
      roompaint::lamp(p, look, box);
      return;
    case RoomPieceKind::Sofa:
      roompaint::sofa(p, look, box);
      return;
    case RoomPieceKind::Table:
      roompaint::table(p, look, box);
      return;
    case RoomPieceKind::Armchair:
      roompaint::armchair(p, look, box);
      return;
    case RoomPieceKind::Plant:
      roompaint::plant(p, look, box);
      return;
  }
}
}  // namespace

Image paintRoomPiece(RoomStyle style, int piece, int colourway, int w, int h) {
  const RoomPiecePlan& plan = roomPiece(style, piece);
  roomkit::PieceLook look;
  look.style = roomPlan(style).style;
  // With four finishes, 0 to 3 are coloured while −1 and 4 are plain. The result also guards the
  // index on the next line.
  look.plain = colourway < 0 || size_t(colourway) >= plan.finishes.size();
  look.f = look.plain ? plainRoomFinish() : plan.finishes[size_t(colourway)];
  const Vec2 box = roomPieceCanonical(plan.kind);
  designkit::DesignCanvas canvas(w, h, box.x, box.y);
  roomPieceDispatch(canvas.painter, plan.kind, look, box);
  return canvas.take();
}

PixelSize roomPiecePixels(RoomStyle style, int piece, float frameScale) {
  const Rect& r = roomPiece(style, piece).place;
  // A scale that is NaN, infinite, zero or negative counts as 1, so the rounding below gets a
  // usable number.
  float s = std::isfinite(frameScale) && frameScale > 0.f ? frameScale : 1.f;
  return {designkit::clampSide(int(std::lround(r.w * s))), designkit::clampSide(int(std::lround(r.h * s)))};
}

}  // namespace pv::villageart
