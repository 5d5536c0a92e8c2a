// Scene data of the riddle's result windows: "RiddleWin" (the reward line and the button "Next")
// and "RiddleGameOver" (the button "TryAgain"), both inactive under their own canvas. Only one
// variant survives the scene load, so its RiddleResultWindows is the one the buttons reach (looked up
// when pressed). Call while building the "riddle" scene.
#pragma once

namespace pv {
class Scene;
class SceneObject;
}  // namespace pv

namespace popvale {

struct RiddleWindows {
  pv::SceneObject* win = nullptr;
  pv::SceneObject* gameOver = nullptr;
};

RiddleWindows addRiddleWindows(pv::Scene& s);

}  // namespace popvale
