/*
 * Chooses a table by scene name on waking, remembers the scene's own values, then applies the
 * table again whenever the screen size differs from the last one used. Scenes of other names keep
 * Kind::None and are left alone.
 */
#include "ui/screen/camera_size.h"

#include <algorithm>
#include <optional>

#include "economy/economy.h"
#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "ui/screen/screen_ratio.h"

namespace pv {

Camera* CameraSize::camera() const {
  if (Camera* c = object().getComponent<Camera>()) return c;
  return Camera::main(scene());
}

void CameraSize::onWake() {
  const std::string& name = scene().name();
  if (name == "map")
    kind_ = Kind::Map;
  else if (name == "game")
    kind_ = Kind::Game;
  else if (name.find("riddle") != std::string::npos)
    kind_ = Kind::Riddle;
  else
    return;

  // The original size must be read before Apply overwrites it, since later calls fall back on it
  // when a ratio has no row.
  if (kind_ != Kind::Riddle) {
    Economy::targetFrameRate = 60;
    if (Camera* cam = camera()) sceneSize_ = cam->orthographicSize;
  }
  if (UIRect* rect = house.get()) {
    sceneHouse_ = rect->anchoredPosition;
    haveHouse_ = true;
  }
  Apply();
  if (kind_ == Kind::Game) log::info("aspect game ={}", screenRatio(scene().engine().screenSize()));
}

void CameraSize::onFrame() {
  if (kind_ != Kind::None && scene().engine().screenSize() != appliedFor_) Apply();
}

void CameraSize::Apply() {
  const Vec2 screen = scene().engine().screenSize();
  appliedFor_ = screen;
  const float r = screenRatio(screen);
  if (kind_ == Kind::Riddle) {
    UIRect* rect = house.get();
    if (!rect || !haveHouse_) return;
    std::optional<float> y = riddleHouseOffset(r);
    rect->setAnchoredPosition(y ? Vec2{0.f, *y} : sceneHouse_);
    return;
  }
  Camera* cam = camera();
  if (!cam || kind_ == Kind::None) return;
  std::optional<float> row = kind_ == Kind::Map ? mapCameraSize(r) : levelCameraSize(r);
  float size = row.value_or(sceneSize_);
  // The visible half width is size times width over height. To keep 5 units on a 1000 by 2000
  // screen the size must be at least 5 * 2000 / 1000 = 10.
  if (minHalfWidth > 0.f && screen.x > 0.f) size = std::max(size, minHalfWidth * screen.y / screen.x);
  cam->orthographicSize = size;
}

}  // namespace pv
