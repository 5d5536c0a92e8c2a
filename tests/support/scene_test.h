// The base of the fixtures that run the real game scenes: a fresh headless engine per test (virtual
// 60 Hz clock, memory-only store, fixed seed) with the game's physics layers and widgets, a
// temporary assets folder, one reset of everything process-wide before and after, and the stepping,
// lookup and click helpers every such test uses. A fixture calls `startEngine` from its SetUp, then
// registers the scenes it needs.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/engine.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "play/level_state_machine.h"
#include "scenes/scenes.h"
#include "scenes/script_hooks.h"
#include "support/game_test_env.h"
#include "ui/level/pre_play_banner.h"

namespace testenv {

struct SceneTest : ::testing::Test {
  std::filesystem::path assets;
  std::unique_ptr<pv::Engine> engine;

  /// A temporary assets folder with the shipped levels 1..`levels`, and the engine over it.
  void startEngine(const std::string& tag, int levels = 0, std::uint64_t seed = 7) {
    assets = makeTempAssets(tag, levels);
    startEngineOn(assets.string(), seed);
  }
  /// The engine over an assets folder the test does not own (kept after the test).
  void startEngineOn(const std::string& assetsDir, std::uint64_t seed = 7) {
    engine.reset();
    resetGameProcess();
    pv::log::setConsoleLevel(pv::log::Level::Error);
    pv::EngineConfig cfg;
    cfg.virtualClock = true;
    cfg.seed = seed;
    cfg.assetsDir = assetsDir;
    engine = std::make_unique<pv::Engine>(cfg);
    pv::installPhysics(*engine);
    pv::installUI(*engine);
    popvale::nameGameLayers(engine->physicsLayers());
  }

  void TearDown() override {
    engine.reset();
    resetGameProcess();
    std::error_code ec;
    if (!assets.empty()) std::filesystem::remove_all(assets, ec);
  }

  /// Everything process-wide back to a fresh process.
  static void resetProcess() { resetGameProcess(); }

  /// Loads `name` and runs the frame that builds it.
  void load(const char* name) {
    engine->loadScene(name);
    engine->frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame();
  }
  double now() const { return engine->time().time; }
  void seconds(double s) {
    double end = now() + s;
    while (now() + 1e-9 < end) engine->frame();
  }
  /// Runs frames until `done` answers true; false when `limit` seconds of game time pass first.
  bool runUntil(const std::function<bool()>& done, double limit = 30.0) {
    double end = now() + limit;
    while (!done()) {
      if (now() > end) return false;
      engine->frame();
    }
    return true;
  }

  pv::Scene& scene() { return *engine->activeScene(); }
  const std::string& sceneName() { return scene().name(); }
  pv::LevelState status() { return pv::LevelStateMachine::currentStatus(); }
  /// The script's click on an object by name or path, as `{"click": "MenuPlay/Play"}` does: a tap
  /// a finger could make (a control under a popup, off screen or disabled is not clicked).
  bool click(const std::string& name) {
    std::string why;
    return click(name, why);
  }
  bool click(const std::string& name, std::string& why) { return popvale::scriptClick(scene(), name, why); }
  /// The click as a script step makes it: retried every frame until it can be done (a popup that
  /// pops in from nothing can be tapped a frame later), for at most `limit` seconds of game time.
  bool clickWhenReady(const std::string& name, double limit = 5.0) {
    return runUntil([&] { return click(name); }, limit);
  }
  /// Level 1 from the map through its level-start popup ("game" and "map" registered, a riddle not
  /// due), until the level is being played and its opening banner has been tapped away.
  bool playLevelOne() {
    load("map");
    if (!click("Marker1") || !click("MenuPlay/Play")) return false;
    if (!runUntil([this] { return sceneName() == "game" && status() == pv::LevelState::Playing; })) return false;
    if (auto* banner = scene().findObjectOfType<pv::PrePlayBanner>(); banner && banner->shown()) banner->stop();
    return runUntil([this] { return status() == pv::LevelState::Playing; });
  }

  /// True when an object of that name exists and is active in the hierarchy.
  bool shown(const char* name) {
    pv::SceneObject* o = scene().findAny(name);
    return o && o->activeInHierarchy();
  }
};

}  // namespace testenv
