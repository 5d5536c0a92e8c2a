// MapSprites: the textures of the level map's markers and counters, painted the first time each is
// asked for and kept for the rest of the run (a few discs, icons and one small number per level).
//
// Main thread only, like every Texture. References stay valid until `reset`; copy a Texture to keep
// it longer (copies share the pixels).
#pragma once
#include "engine/render/texture.h"
#include "map/art/map_marker_art.h"

namespace pv::mapart {

class MapSprites {
 public:
  static const Texture& disc(MarkerLook look);
  static const Texture& padlock();
  static const Texture& heart();
  static const Texture& coin();
  /// The level's gold star and the empty place of a star not earned (the level HUD's pictures).
  static const Texture& starIcon();
  static const Texture& starSlot();
  /// The level number in white bold digits with a dark outline, at kNumberPx; an empty texture
  /// when no font can be loaded (the marker then shows its disc alone).
  static const Texture& number(int level);
  /// Size of the numbers' font in texture pixels (a marker disc is kMarkerPx wide).
  static constexpr float kNumberPx = 54.f;

  /// Forgets every texture (tests start afresh).
  static void reset();
};

}  // namespace pv::mapart
