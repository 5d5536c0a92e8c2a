// Fixture of the menu tests: a fresh headless engine per test (virtual clock, memory-only store,
// fixed seed) with the real "map" and "game" scene data and a temporary assets folder holding the
// shipped settings, item table and first three levels. "success" is 1, so marker 1 opens the
// level-start popup instead of the first riddle.
#pragma once
#include "support/game_test_env.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bubbles/grid/creator_ball.h"
#include "engine/app/engine.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "level/controller/mainscript.h"
#include "level/controller/progress_bar_script.h"
#include "level/controller/queue_bubble_moves.h"
#include "level/level_data.h"
#include "level/state/game_event.h"
#include "level/state/level_links.h"
#include "map/level_map.h"
#include "platform/services.h"
#include "scenes/game_scene.h"
#include "scenes/map_scene.h"
#include "scenes/scenes.h"
#include "ui/ads/ads_links.h"
#include "ui/economy/init_script.h"
#include "ui/economy/level_editor_base.h"
#include "ui/economy/lifes_add_counter.h"
#include "ui/level/menu_links.h"
#include "ui/level/pre_tutorial.h"
#include "ui/menus/menu_manager.h"
#include "ui/sound_base.h"

namespace menustest {

namespace fs = std::filesystem;

using testenv::shippedAssets;

struct MenusFixture : ::testing::Test {
  fs::path assets;
  std::unique_ptr<pv::Engine> engine;

  void SetUp() override {
    assets = testenv::makeTempAssets("menus", 3);
    resetProcess();
    pv::log::setConsoleLevel(pv::log::Level::Error);

    pv::EngineConfig cfg;
    cfg.virtualClock = true;
    cfg.seed = 7;
    cfg.assetsDir = assets.string();
    engine = std::make_unique<pv::Engine>(cfg);
    pv::installPhysics(*engine);
    pv::installUI(*engine);
    popvale::nameGameLayers(engine->physicsLayers());
    engine->registerScene("map", popvale::kSceneMap, popvale::buildMapScene);
    engine->registerScene("game", popvale::kSceneGame, popvale::buildGameScene);
    engine->prefs().setInt("success", 1);
  }

  void TearDown() override {
    engine.reset();
    resetProcess();
    std::error_code ec;
    fs::remove_all(assets, ec);
  }

  static void resetProcess() { testenv::resetGameProcess(); }

  void load(const char* name) {
    engine->loadScene(name);
    engine->frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame();
  }
  double now() { return engine->time().time; }
  void seconds(double s) {
    double end = now() + s;
    while (now() + 1e-9 < end) engine->frame();
  }
  bool runUntil(const std::function<bool()>& done, double limit = 10.0) {
    double end = now() + limit;
    while (!done()) {
      if (now() > end) return false;
      engine->frame();
    }
    return true;
  }

  pv::Scene& scene() { return *engine->activeScene(); }
  const std::string& sceneName() { return scene().name(); }
  pv::GameState status() { return pv::GameEvent::CurrentStatus(); }
  /// The script's click on an object by name or path, as `{"click": "MenuPlay/Play"}` does.
  bool click(const std::string& name) {
    pv::SceneObject* o = pv::findForClick(scene(), name);
    std::string why;
    return o && pv::clickObject(*o, why);
  }
  bool shown(const char* name) {
    pv::SceneObject* o = scene().findAny(name);
    return o && o->activeInHierarchy();
  }

  /// Level 1 from the map through its level-start popup, until the level is being played.
  bool playLevelOne() {
    load("map");
    if (!click("Marker1") || !click("MenuPlay/Play")) return false;
    if (!runUntil([this] { return sceneName() == "game" && status() == pv::GameState::Playing; })) return false;
    if (auto* banner = scene().findObjectOfType<pv::PreTutorial>(); banner && banner->shown()) banner->Stop();
    return runUntil([this] { return status() == pv::GameState::Playing; });
  }

  /// Runs the moves out through the real lose sequence, until the out-of-moves offer is up.
  bool runOutOfMoves() {
    pv::LevelData::LimitAmount(0.f);
    pv::GameEvent::RequestStatus(pv::GameState::OutOfMoves);
    return runUntil([this] { return status() == pv::GameState::PreFailed; });
  }

  const pv::EconomySettings& settings() { return *pv::LevelEditorBase::THIS; }
};

}  // namespace menustest
