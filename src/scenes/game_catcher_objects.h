// The catchers at the bottom of a bubble level: two flower pots beside the queue and the catapult.
// A cut-off bubble that drops into one pops there and scores (bubbles/match/pot.h).
#pragma once

namespace pv {
class Scene;
}

namespace popvale {

/// Adds the pots "Pot1" and "Pot2" (sprite, trigger box, `Pot`) to the scene.
void addCatcherObjects(pv::Scene& s);

}  // namespace popvale
