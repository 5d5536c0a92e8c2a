// RoomSprites: the design scene's textures and tap outlines, painted (or traced) the first time each
// is asked for and kept by this object (the design scene or the session owns one; there is no
// shared instance).
//
// Ask for each picture at the pixel size it is shown at, so it draws 1:1: a piece at
// `roomPiecePixels(style, i, roomFrame(w, h).scale)`, the backdrop at the screen's size. Each size
// is kept separately; the backdrop keeps one room and size (asking for another replaces it). At
// 1080×1920 one look of a whole room's pieces is about 6 MB of pixels, every colourway of every piece
// about 31 MB: a colourway is painted only when it is first asked for (tried), `forgetLooks` drops a
// piece's tried colours once it is coloured or left, and `forgetRoom` drops a room.
// References stay valid until `forgetRoom` of their room, `clear` or the object's end; copy a
// Texture to keep it longer (copies share the pixels). Main thread only, like every Texture.
#pragma once
#include <array>
#include <map>

#include "engine/render/texture.h"
#include "village/art/design_outline.h"
#include "village/art/room_layout.h"

namespace pv::villageart {

class RoomSprites {
 public:
  const Texture& backdrop(RoomStyle style, int w, int h);
  /// Piece `piece` of the room in colourway `colourway` (−1 or out of range: the plain look).
  const Texture& piece(RoomStyle style, int piece, int colourway, int w, int h);
  /// The tap outline of that piece picture, traced from the texture `piece` gives for the same
  /// arguments (painting it if needed), in its pixels.
  const TapOutline& outline(RoomStyle style, int piece, int colourway, int w, int h);
  /// The round swatch of a piece's colourway (out of range: the plain finish), px square.
  const Texture& swatch(RoomStyle style, int piece, int colourway, int px);

  const Texture& hand(int px, bool coloured);
  const Texture& swatchMark(int px);
  const Texture& star(int px);

  /// How many textures are kept (the backdrop included; outlines are not textures).
  size_t size() const { return kept_.size() + (backdrop_ ? 1 : 0); }
  /// Forgets the pictures and outlines of one piece in every look but `keepColourway` (−1: the plain
  /// look), at every size.
  void forgetLooks(RoomStyle style, int piece, int keepColourway);
  /// Forgets the pieces, swatches and outlines of one room (and its backdrop).
  void forgetRoom(RoomStyle style);
  void clear();

 private:
  enum class Kind { Piece, Swatch, Hand, HandColoured, Mark, Star };
  // kind, room, piece, colourway, width, height
  using Key = std::array<int, 6>;
  static int normalColourway(RoomStyle style, int piece, int colourway);

  std::map<Key, Texture> kept_;
  std::map<Key, TapOutline> outlines_;
  Texture backdrop_;
  int backdropRoom_ = -1;
};

}  // namespace pv::villageart
