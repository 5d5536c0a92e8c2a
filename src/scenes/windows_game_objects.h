// Scene data of the level-end and flow windows of "game": the level-complete window
// "MenuComplete", the tutorial popup "Tutorial" with its trigger, the reward popup "RewardPopup"
// and the loading overlay "CanvasLoading". Every window starts inactive; showing one is only
// activating its object. Call once, at the end of the scene's data.
#pragma once

namespace pv {
class Scene;
}

namespace popvale {

void addGameWindows(pv::Scene& s);

/// The texts of the 13 tutorial pages, in page order.
const char* const* tutorialTexts();

}  // namespace popvale
