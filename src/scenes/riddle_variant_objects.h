// Scene data of one riddle variant from its layout (riddles/riddle_layout.h): the root "Riddle<k>"
// with RiddleVariantLevel (number k − 1), RiddlePlan and RiddleResultWindows (`currentLevelSuccess` k),
// and under it "Walls" (static rock colliders), the pins (kinematic bars with Pin and a
// WorldClickable, named as in the layout), "Lava" (LavaManager over dynamic circles tagged
// "Enemy"), "Treasure" (ObjectSpawner, its four bound markers and the spawned TreasurePiece
// pieces) and "Hero" (Player: tag "Player", a trigger box and an Animator with the triggers "Die",
// "Win" and "GameOver"). Call while building the "riddle" scene.
#pragma once

#include "engine/object/handle.h"

namespace pv {
class Scene;
class SceneObject;
}  // namespace pv

namespace pv::riddles {
struct RiddleLayout;
}

namespace popvale {

/// Sorting orders of the riddle's sprites (the background sits below all of them).
enum RiddleSpriteOrder { kRiddleOrderBackground = -100, kRiddleOrderHero = 2, kRiddleOrderLava = 4,
                         kRiddleOrderTreasure = 5, kRiddleOrderWall = 6, kRiddleOrderPin = 7 };

pv::SceneObject& buildRiddleVariant(pv::Scene& s, const pv::riddles::RiddleLayout& layout, pv::ObjectHandle winWindow,
                                    pv::ObjectHandle gameOverWindow);

}  // namespace popvale
