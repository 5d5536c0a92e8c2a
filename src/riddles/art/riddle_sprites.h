// RiddleSprites: the riddle scene's textures, painted the first time each is asked for and kept for
// the rest of the run (the hero's frames, the pieces, the pictures, and one slab or pin per size).
//
// Main thread only, like every Texture. References stay valid until `reset`; copy a Texture to keep
// it longer (copies share the pixels). Sized textures are cached per size, so ask for the sizes the
// layout really uses (a handful per riddle), not for every animated size.
#pragma once
#include "engine/render/texture.h"
#include "riddles/art/hero_art.h"
#include "riddles/art/piece_art.h"

namespace pv::riddleart {

class RiddleSprites {
 public:
  /// The backdrop at the screen's pixel size (one kept: a new size replaces the old).
  static const Texture& cave(int w, int h);
  static const Texture& rockSlab(int w, int h);
  static const Texture& pin(int length, int thickness);

  static const Texture& hero(HeroPose pose);
  /// The frame for one of the character's animation names: "Die", "Win" or "GameOver"; any other
  /// name (or "Idle") gives the first idle frame.
  static const Texture& heroFor(const char* animation);

  static const Texture& lava(int shape);
  static const Texture& lavaGlow();
  static const Texture& treasure(TreasureKind kind);

  static const Texture& resultWin();
  static const Texture& resultLost();
  static const Texture& introTreasure();
  static const Texture& introLava();

  /// Forgets every texture (tests start afresh).
  static void reset();
};

}  // namespace pv::riddleart
