/*
 * Finds the loading overlay by object name, raises it before requesting a scene, and turns its
 * spinner each frame.
 */
#include "ui/windows/loading_overlay.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

SceneObject* loadingOverlayOf(Scene& scene) {
  SceneObject* canvas = scene.findAny("CanvasLoading");
  // A canvas without children counts as no overlay, so callers skip the activation and still
  // request the load.
  if (!canvas || canvas->children().empty()) return nullptr;
  return canvas->children().front();
}

void showLoadingAndLoad(Scene& scene, const std::string& sceneName) {
  if (SceneObject* overlay = loadingOverlayOf(scene)) overlay->setActive(true);
  if (!scene.engine().loadScene(sceneName)) log::warn("loading overlay: scene \"{}\" is not known", sceneName);
}

void showLoadingAndLoad(Scene& scene, int buildIndex) {
  if (SceneObject* overlay = loadingOverlayOf(scene)) overlay->setActive(true);
  if (!scene.engine().loadScene(buildIndex)) log::warn("loading overlay: no scene at build index {}", buildIndex);
}

void LoadingOverlay::onFrame() {
  SceneObject* spinner = object().findChild("Spinner");
  if (!spinner) return;
  float dt = scene().engine().time().realDeltaTime;
  // Scaling by real time keeps the speed independent of the frame rate: 240 degrees per second
  // over a 1/60 s frame turns the wheel 4 degrees.
  spinner->setLocalRotation(spinner->localRotation() - degreesPerSecond * dt);
}

}  // namespace pv
