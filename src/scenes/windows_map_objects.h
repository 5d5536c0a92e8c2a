// Scene data of the flow windows of "map": the congratulations menu "CongratulationsMenu" (shown
// through levelLinks().showCongratulations after the last level), the reward popup "RewardPopup"
// and the loading overlay "CanvasLoading". Also the intro overlay of the first riddle, which the
// riddle scene's data adds with `addIntroOverlay`. Call once, at the end of the scene's data.
#pragma once

namespace pv {
class Scene;
class SceneObject;
}  // namespace pv

namespace popvale {

void addMapWindows(pv::Scene& s);
/// The intro overlay "InitialSceneImage" over the scene, hiding `mainCanvas` (may be null) until
/// it is closed.
pv::SceneObject& addIntroOverlay(pv::Scene& s, pv::SceneObject* mainCanvas);

}  // namespace popvale
