// The loading overlay: the first child of the scene object "CanvasLoading", shown over everything
// while the next scene is being loaded. `LoadingOverlay` on that child spins its wheel while active.
//
// `showLoadingAndLoad` is what the level-end windows do before leaving a scene: show the overlay
// (when the scene has one) and request the load. Main thread only.
#pragma once
#include <string>

#include "engine/object/component.h"

namespace pv {

class Scene;
class SceneObject;

/// The overlay of `scene`: first child of "CanvasLoading"; nullptr when the scene has none.
SceneObject* loadingOverlayOf(Scene& scene);
/// Activates the overlay (if any) and asks the engine to load `sceneName` at the next frame.
void showLoadingAndLoad(Scene& scene, const std::string& sceneName);
/// The same for a scene known by its build index.
void showLoadingAndLoad(Scene& scene, int buildIndex);

/// Turns the overlay's wheel (the child "Spinner") at `degreesPerSecond`, on real time so that it
/// also turns while the game is paused.
class LoadingOverlay : public Component {
 public:
  float degreesPerSecond = 240.f;

 protected:
  void onFrame() override;
};

}  // namespace pv
