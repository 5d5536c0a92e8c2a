// The colour lamps of the "game" scene: four glass jars in the bottom-right corner, above the right
// pot and beside the thrower character, on a canvas of their own ("Lamps", drawn over the HUD):
//
//   "LampGrow"  (GROW, green)     "LampTriple" (TRIPLE, violet)
//   "LampFire"  (FIRE, red)       "LampWater"  (WATER, blue)
//
// The lamps the level's first powerups bring stand in the lower row, so a level with one or two
// lamps shows them together. Each lamp is a button (click it by its name) with a glow ("Light"),
// the jar's layers and the liquid ("Fill", its fill amount the charge), and an animator whose
// trigger "Play" squashes the jar. Each has its lightning effect, a world object named after the
// lamp plus "Lightning" ("LampFireLightning"), hidden until the lamp hands over its powerup.
//
// Call it from the "game" scene builder after the queue slots exist.
#pragma once
#include "level/item_kind.h"

namespace pv {
class Scene;
}

namespace popvale {

/// Which colour each lamp collects.
constexpr pv::ItemColor kLampColorFire = pv::ItemColor::RED;
constexpr pv::ItemColor kLampColorGrow = pv::ItemColor::GREEN;
constexpr pv::ItemColor kLampColorWater = pv::ItemColor::BLUE;
constexpr pv::ItemColor kLampColorTriple = pv::ItemColor::VIOLET;

void addLampObjects(pv::Scene& s);

}  // namespace popvale
