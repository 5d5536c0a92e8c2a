// Scene data of "riddle": the pin-puzzle scene holding all twelve riddle variants (laid out by
// assets/data/riddles/<k>.json); the variant whose number matches "success" stays. Around them: the
// run's services and music, the camera with its CameraSize, the cave background, the scene's
// RiddleJudge, the HUD with the title plaque (the house CameraSize moves), the result windows, the
// loading overlay and, before the very first riddle ("success" 0), the intro overlay.
#pragma once

namespace pv {
class Scene;
}

namespace popvale {

void buildRiddleScene(pv::Scene& s);

}  // namespace popvale
