// Fixture of the level-map tests: a fresh headless engine per test (virtual 60 Hz clock, memory-only
// store, fixed seed) with physics and widgets, the real "map" scene data, a stand-in "game" scene
// that only records that it was loaded, and a temporary assets folder with the shipped settings,
// item table and the first `levels` shipped level files.
#pragma once
#include "support/scene_test.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "economy/economy.h"
#include "economy/economy_keys.h"
#include "economy/game_settings.h"
#include "economy/life_refill.h"
#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "level/level_record.h"
#include "map/level_map.h"
#include "map/map_camera.h"
#include "map/map_layout.h"
#include "map/map_level.h"
#include "platform/analytics_fake.h"
#include "platform/services.h"
#include "play/level_links.h"
#include "play/level_state_machine.h"
#include "scenes/map_scene.h"
#include "scenes/scenes.h"
#include "sound/sound_bank.h"
#include "ui/menus/menu_manager.h"

namespace maptest {

namespace fs = std::filesystem;

using testenv::shippedAssets;

struct MapFixture : testenv::SceneTest {
  int gameLoads = 0;
  int riddleLoads = 0;

  /// Number of level files the assets folder gets; tests may change it before SetUp runs.
  virtual int levels() const { return 12; }

  void SetUp() override {
    startEngine("map", levels());
    // The map on its own: without the menu manager, a marker starts its level through the map's own
    // fallback (the menus and their popups are tested in tests/menus).
    engine->registerScene("map", popvale::kSceneMap, [](pv::Scene& s) {
      popvale::buildMapScene(s);
      if (auto* menus = s.findObjectOfType<pv::MenuManager>(true)) menus->object().removeComponent(menus);
    });
    engine->registerScene("game", popvale::kSceneGame, [this](pv::Scene& s) {
      ++gameLoads;
      s.createObject("LevelStandIn");
    });
  }

  /// Makes "riddle" a scene of the run (a stand-in that records its loads).
  void addRiddleScene() {
    engine->registerScene("riddle", popvale::kSceneRiddle, [this](pv::Scene& s) {
      ++riddleLoads;
      s.createObject("RiddleStandIn");
    });
  }

  pv::PrefStore& prefs() { return engine->prefs(); }
  void setStars(int level, int stars) { prefs().setInt(pv::prefkeys::starsCountKey(level), stars); }
  /// Stars on levels 1..n, so that level n + 1 is the newest open one.
  void complete(int n, int stars = 3) {
    for (int i = 1; i <= n; ++i) setStars(i, stars);
  }

  /// Loads the map and runs the frame that builds it.
  void openMap() {
    engine->loadScene("map");
    engine->frame();
  }
  pv::LevelMap& map() { return *pv::LevelMap::Instance; }
  pv::MapLevel& marker(int n) { return *map().getLevel(n); }
  pv::MapCamera& camera() { return *map().camera; }
  /// Output pixels of a world point through the main camera.
  pv::Vec2 screenOf(pv::Vec2 world) { return pv::Camera::main(scene())->worldToScreenPoint(world); }
  pv::Vec2 screenOfMarker(int n) { return screenOf(marker(n).object().position()); }
  float pixelsPerUnit() { return pv::Camera::main(scene())->view().pixelsPerUnit(); }

  void press(pv::Vec2 p) {
    engine->input().pointerDown(p);
    engine->frame();
  }
  void move(pv::Vec2 p) {
    engine->input().pointerMove(p);
    engine->frame();
  }
  void release(pv::Vec2 p) {
    engine->input().pointerUp(p);
    engine->frame();
  }
  /// A finger's tap: press in one frame, release in the next.
  void tap(pv::Vec2 p) {
    press(p);
    release(p);
  }

  pv::FakeAnalytics& analytics() { return static_cast<pv::FakeAnalytics&>(*pv::platform().analytics); }
};

}  // namespace maptest
