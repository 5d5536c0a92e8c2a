// BubbleArt: the textures of the bubble level, painted in code the first time each is asked for and
// kept for the rest of the run.
//
// One cache serves the whole process. Main thread only, like every Texture. References returned
// stay valid until `reset` (which tests use to start afresh); copy the Texture to keep it longer —
// copies share the pixels.
//
// Names are the sprite, overlay and effect names of assets/data/items.json plus the scene pieces
// listed in art_catalogue.h. A name the art does not know gives the "missing" texture, a loud
// magenta-and-white checker, and one warning per name: a typo in a data file shows on screen and in
// the log instead of crashing or drawing nothing.
#pragma once
#include <string>

#include "engine/render/texture.h"

namespace pv {

class BubbleArt {
 public:
  /// The texture named `name` (see art_catalogue.h), or the missing texture.
  static const Texture& sprite(const std::string& name);

  /// The backdrop, side wall and top bar of a level's theme (changes every 20 levels, see
  /// level_theme.h); any level number is accepted.
  static const Texture& levelBackground(int level);
  static const Texture& sideWall(int level);
  static const Texture& topBar(int level);

  /// The stand-in for unknown names (named "missing").
  static const Texture& missing();
  static bool isMissing(const Texture& t) { return t == missing(); }

  /// Forgets every painted texture and every warning already given.
  static void reset();
  /// Number of textures painted and cached so far.
  static size_t cachedCount();
};

}  // namespace pv
