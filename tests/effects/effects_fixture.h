// Fixture of the effect tests: a fresh headless engine (virtual 60 Hz clock, fixed seed) with the
// widget system, and a scene holding only the main camera as the "game" scene sets it up.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/core/log.h"
#include "engine/engine_fixture.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "scenes/game_scene.h"

namespace fxtest {

inline std::string shippedAssets() {
  if (const char* env = std::getenv("POPVALE_ASSETS"); env && *env) return env;
  return POPVALE_SOURCE_ASSETS;
}

struct EffectsFixture : pvtest::EngineFixture {
  void SetUp() override {
    pvtest::EngineFixture::SetUp();
    pv::log::setConsoleLevel(pv::log::Level::Error);
    pv::installUI(*engine);
    loadScene("fx", [](pv::Scene& s) {
      pv::SceneObject& cam = s.createObject("Main Camera");
      cam.setTag("MainCamera");
      auto& c = cam.addComponent<pv::Camera>();
      c.orthographicSize = popvale::gamelayout::kCameraSize;
    });
  }

  double now() const { return engine->time().time; }
  void seconds(double s) {
    double end = now() + s;
    while (now() + 1e-9 < end) engine->frame();
  }
  /// Runs frames until `done` or `limit` seconds; false on timeout.
  bool runUntil(const std::function<bool()>& done, double limit) {
    double end = now() + limit;
    while (!done()) {
      if (now() > end) return false;
      engine->frame();
    }
    return true;
  }
  pv::Camera& camera() { return *pv::Camera::main(scene()); }
};

}  // namespace fxtest
