// The part of the "game" scene data that the level controller works with: the controller itself on
// the main camera (with its own audio source), the sound bank, the level music ("Music"), the state
// machine ("GameEvent"), the thrower character ("Character"), the arrows hint near the catapult
// ("arrows"), the swap button ("Change"), and the HUD: the score bar with its markers "Star1" and
// "Star2" and its three star images, and the status labels (ui/level/status_label.h) "Moves", "Score",
// "Level" and, under the goal icon "Target_Icon", "Target"; under "Canvas" the notices
// "LevelCleared" and "OutOfMoves" (inactive until the state machine shows them).
//
// Call it from the "game" scene builder after the camera, the grid builder "Creator", the queue
// slots and "Canvas" exist (it makes a "Canvas" if there is none).
#pragma once

namespace pv {
class Scene;
}

namespace popvale {

void addControllerObjects(pv::Scene& s);

}  // namespace popvale
