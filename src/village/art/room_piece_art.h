// Pictures of the design rooms' pieces: each piece of each room (room_layout.h) in its plain
// grey-beige starting look or in one of its colourways.
//
// A piece's picture fills its place in the room: paint it at the size it is shown, the place's
// reference size times the room frame's scale (`roomPiecePixels`), and draw it at the place mapped
// through the frame. Pictures are transparent around the piece; the soft floor shadow under it is
// faint (alpha below one half) so that a tap outline traced at half alpha leaves it out. Each paint
// returns a fresh image, straight alpha, y down; main thread only. At full size (1080×1920 screen)
// a piece paints in 1 to 20 milliseconds, the curtains being the slowest.
#pragma once
#include "engine/render/image.h"
#include "engine/render/pixel_size.h"
#include "village/art/room_layout.h"

namespace pv::villageart {

/// Piece `piece` of the room of `style` (out-of-range indices give piece 0) in colourway
/// `colourway`; −1, or any index the piece has no colourway for, gives the plain look. w×h pixels
/// (sides clamped to 1..Image::kMaxSide); a size of another shape than the place keeps the piece's
/// proportions, centred.
Image paintRoomPiece(RoomStyle style, int piece, int colourway, int w, int h);
/// The picture size of a piece in a room frame of `frameScale` (at least 1×1).
PixelSize roomPiecePixels(RoomStyle style, int piece, float frameScale);

}  // namespace pv::villageart
