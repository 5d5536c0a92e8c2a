/*
 * Keeps pictures and tap outlines in two maps under a six-number key, painting or tracing on the
 * first request and handing back a reference from then on. Requests are normalised before the key
 * is built, so that different arguments with the same result share one entry. The backdrop stays
 * outside the maps in a single slot with its room number beside it. The forget methods pick
 * entries by position in the key, so its field order must match what they test.
 */
#include "village/art/room_sprites.h"

#include <algorithm>

#include "village/art/design_pointer_art.h"
#include "village/art/room_backdrop.h"
#include "village/art/room_piece_art.h"

namespace pv::villageart {

namespace {
// A zero or negative size becomes 1 pixel, so the painters are not handed an empty picture size.
int roomSpriteSide(int px) { return std::clamp(px, 1, Image::kMaxSide); }
int roomSpriteRoom(RoomStyle style) { return std::clamp(int(style), 0, kRoomStyles - 1); }
// An index out of range falls back to piece 0 instead of the nearest piece: with 8 pieces, both -1
// and 8 give 0.
int roomSpritePiece(RoomStyle style, int piece) {
  int n = int(roomPlan(style).pieces.size());
  return piece >= 0 && piece < n ? piece : 0;
}
}  // namespace

// Folds every index without a finish into -1, the plain look. With 3 finishes, 0 to 2 stay as they
// are, while 3 and -5 both become -1 and share one picture.
int RoomSprites::normalColourway(RoomStyle style, int piece, int colourway) {
  int n = int(roomPiece(style, piece).finishes.size());
  return colourway >= 0 && colourway < n ? colourway : -1;
}

const Texture& RoomSprites::backdrop(RoomStyle style, int w, int h) {
  w = roomSpriteSide(w);
  h = roomSpriteSide(h);
  int room = roomSpriteRoom(style);
  // The clamped size is compared, the same one the painter was given. A change of room or size
  // assigns over the member, so a reference handed out earlier then shows the new picture.
  if (!backdrop_ || backdropRoom_ != room || backdrop_.width() != w || backdrop_.height() != h) {
    backdrop_ = Texture(paintRoomBackdrop(RoomStyle(room), w, h), "design-room");
    backdropRoom_ = room;
  }
  return backdrop_;
}

const Texture& RoomSprites::piece(RoomStyle style, int piece, int colourway, int w, int h) {
  int room = roomSpriteRoom(style);
  piece = roomSpritePiece(style, piece);
  colourway = normalColourway(style, piece, colourway);
  w = roomSpriteSide(w);
  h = roomSpriteSide(h);
  Key key{int(Kind::Piece), room, piece, colourway, w, h};
  // A std::map never moves its nodes, so references returned earlier survive later insertions. A
  // container that relocates its elements would break that.
  auto it = kept_.find(key);
  if (it == kept_.end())
    it = kept_.emplace(key, Texture(paintRoomPiece(RoomStyle(room), piece, colourway, w, h), "design-piece")).first;
  return it->second;
}

// The parameter hides the method of the same name, hence `this->piece`. That call normalises its
// own copies of the arguments, so the key here has to normalise them again to fall on the same
// entry.
const TapOutline& RoomSprites::outline(RoomStyle style, int piece, int colourway, int w, int h) {
  const Texture& t = this->piece(style, piece, colourway, w, h);
  Key key{int(Kind::Piece),
          roomSpriteRoom(style),
          roomSpritePiece(style, piece),
          normalColourway(style, roomSpritePiece(style, piece), colourway),
          t.width(),
          t.height()};
  auto it = outlines_.find(key);
  if (it == outlines_.end()) it = outlines_.emplace(key, traceTapOutline(t.image())).first;
  return it->second;
}

const Texture& RoomSprites::swatch(RoomStyle style, int piece, int colourway, int px) {
  int room = roomSpriteRoom(style);
  piece = roomSpritePiece(style, piece);
  colourway = normalColourway(style, piece, colourway);
  px = roomSpriteSide(px);
  // The kind comes first so that a swatch cannot collide with a piece picture whose other five
  // numbers are equal.
  Key key{int(Kind::Swatch), room, piece, colourway, px, px};
  auto it = kept_.find(key);
  if (it == kept_.end()) {
    const RoomPiecePlan& plan = roomPiece(RoomStyle(room), piece);
    // -1 must be caught before the cast, since size_t(-1) would index far past the end.
    RoomFinish f = colourway < 0 ? plainRoomFinish() : plan.finishes[size_t(colourway)];
    it = kept_.emplace(key, Texture(paintDesignSwatch(f, px), "design-swatch")).first;
  }
  return it->second;
}

const Texture& RoomSprites::hand(int px, bool coloured) {
  px = roomSpriteSide(px);
  // Room -1 equals no clamped room, so `forgetRoom` leaves these shared pictures alone and only
  // `clear` drops them.
  Key key{int(coloured ? Kind::HandColoured : Kind::Hand), -1, 0, 0, px, px};
  auto it = kept_.find(key);
  if (it == kept_.end()) it = kept_.emplace(key, Texture(paintDesignHand(px, coloured), "design-hand")).first;
  return it->second;
}

const Texture& RoomSprites::swatchMark(int px) {
  px = roomSpriteSide(px);
  Key key{int(Kind::Mark), -1, 0, 0, px, px};
  auto it = kept_.find(key);
  if (it == kept_.end()) it = kept_.emplace(key, Texture(paintDesignSwatchMark(px), "design-swatch-mark")).first;
  return it->second;
}

const Texture& RoomSprites::star(int px) {
  px = roomSpriteSide(px);
  Key key{int(Kind::Star), -1, 0, 0, px, px};
  auto it = kept_.find(key);
  if (it == kept_.end()) it = kept_.emplace(key, Texture(paintDesignStar(px), "design-star")).first;
  return it->second;
}

void RoomSprites::forgetLooks(RoomStyle style, int piece, int keepColourway) {
  int room = roomSpriteRoom(style);
  piece = roomSpritePiece(style, piece);
  int keep = normalColourway(style, piece, keepColourway);
  // Testing for the Piece kind spares the swatches, which are still needed to offer the colours.
  // With keep = 2, the plain look (-1) and colourways 0, 1, 3 and up go, at any size.
  auto other = [&](const Key& k) { return k[0] == int(Kind::Piece) && k[1] == room && k[2] == piece && k[3] != keep; };
  std::erase_if(kept_, [&](const auto& kv) { return other(kv.first); });
  std::erase_if(outlines_, [&](const auto& kv) { return other(kv.first); });
}

void RoomSprites::forgetRoom(RoomStyle style) {
  int room = roomSpriteRoom(style);
  // Position 1 is the room, so pieces and swatches go together.
  std::erase_if(kept_, [&](const auto& kv) { return kv.first[1] == room; });
  std::erase_if(outlines_, [&](const auto& kv) { return kv.first[1] == room; });
  if (backdropRoom_ == room) {
    backdrop_ = Texture();
    backdropRoom_ = -1;
  }
}

void RoomSprites::clear() {
  kept_.clear();
  outlines_.clear();
  backdrop_ = Texture();
  backdropRoom_ = -1;
}

}  // namespace pv::villageart
