// Fixture of the scene-flow tests: the shared scene-test engine (fresh, headless, virtual clock,
// memory-only store, fixed seed) with every scene the flow moves between registered through its
// real builder at its build index, analytics recorded by the fake reporter, adverts by the fake
// provider, and a temporary assets folder with the shipped settings, item table and first three
// levels. "success" is 1, so marker 1 opens the level-start popup instead of the first riddle.
#pragma once
#include "support/scene_test.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/engine.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "platform/ads_fake.h"
#include "platform/analytics_fake.h"
#include "platform/services.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"
#include "scenes/game_scene.h"
#include "scenes/map_scene.h"
#include "scenes/placeholder_scenes.h"
#include "scenes/scenes.h"
#include "ui/level/pre_play_banner.h"
#include "ui/windows/level_complete_window.h"

namespace flowtest {

struct FlowFixture : testenv::SceneTest {
  pv::FakeAnalytics* analytics = nullptr;
  pv::FakeAds* ads = nullptr;

  void SetUp() override {
    startEngine("flow", 3);
    pv::LevelCompleteWindow::resetForTests();
    auto a = std::make_unique<pv::FakeAnalytics>();
    analytics = a.get();
    pv::platform().analytics = std::move(a);
    auto f = std::make_unique<pv::FakeAds>();
    ads = f.get();
    pv::platform().ads = std::move(f);
    ads->initialize();
    engine->registerScene("map", popvale::kSceneMap, popvale::buildMapScene);
    engine->registerScene("game", popvale::kSceneGame, popvale::buildGameScene);
    engine->registerScene("Level_1", popvale::kSceneVillage, popvale::buildVillageScene);
    engine->registerScene("Level_Design", popvale::kSceneDesign, popvale::buildDesignScene);
    engine->registerScene("steal", popvale::kSceneSteal, popvale::buildStealScene);
    engine->registerScene("attack", popvale::kSceneAttack, popvale::buildAttackScene);
    engine->prefs().setInt("success", 1);
  }

  void TearDown() override {
    testenv::SceneTest::TearDown();
    pv::LevelCompleteWindow::resetForTests();
  }

  /// The loading overlay of the current scene is up.
  bool loadingShown() {
    pv::SceneObject* canvas = scene().findAny("CanvasLoading");
    return canvas && canvas->childCount() > 0 && canvas->child(0)->activeInHierarchy();
  }

  /// Ends the level being played as won with one star and lets the level-complete window open; then
  /// makes its bonus the one the draw `r` (0..100) gives, as every third window of a run does.
  /// Null when the window never opens.
  pv::LevelCompleteWindow* winWithDraw(int r) {
    pv::LevelController::inst->stars = 1;
    pv::LevelStateMachine::requestStatus(pv::LevelState::WinMenu);
    if (!runUntil([] { return pv::LevelCompleteWindow::countGames == 1; })) return nullptr;
    auto* window = scene().findObjectOfType<pv::LevelCompleteWindow>(true);
    if (!window) return nullptr;
    uint64_t seed = 1;
    while (pv::Random(seed).range(0, 101) != r) ++seed;
    pv::LevelCompleteWindow::countGames = 2;
    pv::rng().seed(seed);
    window->onAnimationFinished();
    return window;
  }
};

}  // namespace flowtest
