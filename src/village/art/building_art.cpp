/*
 * Turns a village and a stage into a square picture: the stage is clamped, the painter is set to
 * design units, and the matching house function does the drawing.
 */
#include "village/art/building_art.h"

#include <algorithm>

#include "village/art/building_kinds.h"

namespace pv::villageart {

Image paintBuilding(Village v, int stage, int px, Light light) {
  stage = std::clamp(stage, kFirstStage, kLastStage);
  kit::Canvas c = kit::canvas(px, px, parts::kFrame, parts::kFrame);
  Painter p(c.img);
  kit::useDesign(p, c);
  kit::Ink ink(light, c.scale);
  switch (v) {
    case Village::Meadow: houses::farmhouse(p, ink, stage); break;
    case Village::Seaside: houses::seasideCottage(p, ink, stage); break;
    case Village::Forest: houses::logLodge(p, ink, stage); break;
    case Village::Mountain: houses::chalet(p, ink, stage); break;
    case Village::Snow: houses::snowCabin(p, ink, stage); break;
  }
  // A member of a local is not moved implicitly, so plain `return c.img` would ask for a copy.
  return std::move(c.img);
}

}  // namespace pv::villageart
