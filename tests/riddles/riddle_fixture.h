// Fixture of the riddle tests: a fresh headless engine per test (virtual 60 Hz clock, memory-only
// store, fixed seed) with physics and widgets, the real "riddle" scene data over the shipped
// riddle layouts (or a test's own assets folder), a stand-in "game" scene that records its loads,
// and fake analytics.
#pragma once
#include "support/game_test_env.h"
#include "support/scene_test.h"
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bot/riddle_autoplay.h"
#include "economy/economy.h"
#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_text.h"
#include "level/riddle_schedule.h"
#include "platform/analytics_fake.h"
#include "platform/services.h"
#include "riddles/object_spawner.h"
#include "riddles/pin.h"
#include "riddles/riddle_judge.h"
#include "riddles/riddle_plan.h"
#include "riddles/riddle_result_windows.h"
#include "riddles/riddle_variant_level.h"
#include "riddles/treasure_piece.h"
#include "scenes/riddle_scene.h"
#include "scenes/scenes.h"
#include "sound/sound_bank.h"
#include "ui/windows/flow_windows.h"

namespace riddletest {

namespace fs = std::filesystem;

struct RiddleFixture : testenv::SceneTest {
  int gameLoads = 0;

  void SetUp() override { start(testenv::shippedAssets()); }
  void TearDown() override {
    testenv::SceneTest::TearDown();
    pv::riddles::RiddleJudge::Instance = {};
  }

  /// A fresh engine over `assetsDir` (SetUp uses the shipped assets) with the random source `seed`.
  void start(const std::string& assetsDir, std::uint64_t seed = 11) {
    pv::riddles::RiddleJudge::Instance = {};
    startEngineOn(assetsDir, seed);
    pv::platform().analytics = std::make_unique<pv::FakeAnalytics>();
    engine->registerScene("riddle", popvale::kSceneRiddle, popvale::buildRiddleScene);
    engine->registerScene("game", popvale::kSceneGame, [this](pv::Scene& s) {
      ++gameLoads;
      s.createObject("LevelStandIn");
    });
  }

  /// Loads the riddle scene with "success" and "OpenLevel" set, and runs its first frames.
  void openRiddle(int success, int openLevel = 0) {
    prefs().setInt("success", success);
    prefs().setInt("OpenLevel", openLevel);
    engine->loadScene("riddle");
    frames(2);
  }

  pv::PrefStore& prefs() { return engine->prefs(); }
  pv::SceneObject* find(const std::string& name) { return pv::findForClick(scene(), name); }
  pv::riddles::RiddleJudge& gm() { return *pv::riddles::RiddleJudge::Instance.get(); }
  pv::riddles::RiddleResultWindows& windows() { return *scene().findObjectOfType<pv::riddles::RiddleResultWindows>(); }
  pv::riddles::Pin& pin(const std::string& name) { return *find(name)->getComponent<pv::riddles::Pin>(); }
  bool winUp() { return windows().winWindow->activeInHierarchy(); }
  bool overUp() { return windows().gameOverWindow->activeInHierarchy(); }
  pv::FakeAnalytics& analytics() { return static_cast<pv::FakeAnalytics&>(*pv::platform().analytics); }

  /// How often the sound bank's clip `slot` was played.
  int plays(const pv::ClipPtr& clip) {
    if (!clip) return 0;
    int n = 0;
    for (const auto& p : engine->audio().recordedPlays())
      if (p.clip == clip->name()) ++n;
    return n;
  }

  /// Puts a RiddleBot on the scene pulling the plan's winning (or losing) order; runs it to its end.
  pv::RiddleBot& playPlan(bool wrong, double maxSeconds = 30.0) {
    pv::RiddleBot& bot = scene().createObject("RiddleBot").addComponent<pv::RiddleBot>();
    bot.pullWrong = wrong;
    pv::Ref<pv::RiddleBot> ref(&bot);
    runUntil([ref] { return !ref || ref->finished(); }, maxSeconds);
    return bot;
  }
};

}  // namespace riddletest
