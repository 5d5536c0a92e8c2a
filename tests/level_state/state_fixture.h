// Fixture of the level-state tests: a fresh headless engine (virtual 60 Hz clock, memory-only
// store) per test, a level scene with the sound bank, the economy, the canvas notices, the music,
// the bubble container, the thrower character and the state machine, and `LevelStandIn`, which
// plays the level controller's and the bubbles' part through the state machine's hooks (those
// components are not part of this test program).
#pragma once
#include "support/scene_test.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/economy.h"
#include "economy/game_settings.h"
#include "engine/anim/animator.h"
#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "level/level_record.h"
#include "play/level_links.h"
#include "play/level_state_machine.h"
#include "play/thrower_character.h"
#include "sound/sound_bank.h"

namespace pvtest {

/// A bubble as the stand-in sees it: resting in the grid while disabled, like the real one.
struct StandInBubble : pv::Component {
  bool falling = false;
};

/// The level controller's queue and results, and the bubbles' fall and push, as the hooks need them.
struct LevelStandIn : pv::Component {
  int level = 7, stars = 0, score = 0;
  pv::ObjectHandle second;  // the "boxSecond" slot's bubble
  struct Shot {
    double time;
    float movesAfter;
  };
  std::vector<Shot> bonusShots;  // pushes of bubbles taken from the queue
  int pushes = 0, falls = 0, boostResets = 0, congratulations = 0;
  int mapLevels = 0;
  int made = 0;

  void onWake() override {
    auto& L = pv::levelLinks();
    auto self = objectHandle();
    L.currentLevel.set([this] { return level; }, self);
    L.stars.set([this] { return stars; }, self);
    L.score.set([this] { return score; }, self);
    L.secondQueueBubble.set([this] { return second.get(); }, self);
    L.takeSecondQueueBubble.set(
        [this] {
          pv::SceneObject* o = second.get();
          second = {};
          if (o) bonusShotPending = true;
          return o;
        },
        self);
    L.startFall.set(
        [this](pv::SceneObject& o) {
          auto* b = o.getComponent<StandInBubble>();
          if (!b || b->falling) return;
          ++falls;
          b->falling = true;
          o.setTag("Destroy");
          o.setParent(nullptr);
          scene().destroy(&o, 0.5f);
        },
        self);
    L.pushBallAfterWin.set(
        [this](pv::SceneObject& o) {
          ++pushes;
          if (bonusShotPending) {
            bonusShots.push_back({scene().engine().time().time, pv::LevelRecord::limitAmount()});
            bonusShotPending = false;
          }
          o.setTag("Destroy");
          scene().destroy(&o, 0.6f);
        },
        self);
    L.isResting.set([](pv::SceneObject& o) {
      auto* b = o.getComponent<StandInBubble>();
      return b && !b->enabled();
    });
    L.isFalling.set([](pv::SceneObject& o) {
      auto* b = o.getComponent<StandInBubble>();
      return b && b->falling;
    });
    L.resetBoosts.set([this] { ++boostResets; }, self);
    L.mapLevelCount.set([this] { return mapLevels; }, self);
    L.showCongratulations.set([this] { ++congratulations; }, self);
  }

  // The "boxSecond" slot refills while the win sequence runs and moves are left.
  void onFrame() override {
    if (second || pv::LevelStateMachine::currentStatus() != pv::LevelState::WinProcess) return;
    if (pv::LevelRecord::limitAmount() <= 0) return;
    auto& b = scene().createObject("queue" + std::to_string(++made));
    b.addComponent<StandInBubble>();
    second = b.handle();
  }

 private:
  bool bonusShotPending = false;
};

/// Records every notification it receives, with the state `status()` read during it.
struct StatusRecorder : pv::Component {
  std::vector<std::pair<pv::LevelState, pv::LevelState>> seen;  // (notified, read during)
  pv::LevelStateSubscription sub;
  void onEnable() override {
    sub = pv::LevelStateSubscription(pv::LevelStateMachine::onStatus, [this](pv::LevelState s) {
      seen.emplace_back(s, pv::LevelStateMachine::currentStatus());
    });
  }
  void onDisable() override { sub.reset(); }
};

struct LevelSceneParts {
  int fieldBubbles = 0;       // resting bubbles tagged "Ball" in "-Ball"
  bool catapultBubble = false;  // an enabled bubble tagged "Ball" outside the container
  bool character = true;
  int stateMachines = 1;
  int mapLevels = 0;          // the map's level count as the stand-in reports it
};

struct StateFixture : testenv::SceneTest {
  std::vector<std::pair<pv::LevelState, pv::LevelState>> changes;  // stored changes, from the observer

  void SetUp() override {
    resetProcess();
    pv::log::setConsoleLevel(pv::log::Level::Error);
    pv::EngineConfig cfg;
    cfg.virtualClock = true;
    cfg.seed = 7;
    // The shipped settings, so the economy wakes as in the game (and without complaint).
    const char* assets = std::getenv("POPVALE_ASSETS");
    cfg.assetsDir = assets && *assets ? assets : POPVALE_SOURCE_ASSETS;
    engine = std::make_unique<pv::Engine>(cfg);
    pv::LevelStateMachine::stateObserver = [this](pv::LevelState from, pv::LevelState to) { changes.emplace_back(from, to); };
  }

  static void buildLevel(pv::Scene& s, LevelSceneParts parts) {
    auto& bank = s.createObject("SoundBase");
    bank.addComponent<pv::AudioSource>();
    bank.addComponent<pv::SoundBank>();
    s.createObject("Economy").addComponent<pv::Economy>();
    s.createObject("Music").addComponent<pv::AudioSource>();
    auto& canvas = s.createObject("Canvas");
    s.createObject("OutOfMoves", &canvas).setActive(false);
    s.createObject("LevelCleared", &canvas).setActive(false);
    auto& container = s.createObject("-Ball");
    for (int i = 0; i < parts.fieldBubbles; ++i) {
      auto& b = s.createObject("ball" + std::to_string(i), &container);
      b.setTag("Ball");
      b.addComponent<StandInBubble>().setEnabled(false);
    }
    if (parts.catapultBubble) {
      auto& b = s.createObject("catapultBall");
      b.setTag("Ball");
      b.addComponent<StandInBubble>();
    }
    s.createObject("Level").addComponent<LevelStandIn>().mapLevels = parts.mapLevels;
    s.createObject("Recorder").addComponent<StatusRecorder>();
    if (parts.character) {
      auto& c = s.createObject("Character");
      auto& a = c.addComponent<pv::Animator>();
      a.addBool("Idle");
      a.addBool("Lose");
      a.addBool("Win");
      a.addTrigger("Throw");
      c.addComponent<pv::ThrowerCharacter>();
    }
    for (int i = 0; i < parts.stateMachines; ++i) s.createObject("GameEvent" + std::to_string(i)).addComponent<pv::LevelStateMachine>();
  }

  /// Registers and loads a scene built by `build` (it takes effect in the frame this runs).
  void load(const std::string& name, std::function<void(pv::Scene&)> build) {
    engine->registerScene(name, -1, std::move(build));
    engine->loadScene(name);
    engine->frame();
  }
  void loadLevel(LevelSceneParts parts = {}, const std::string& name = "game") {
    load(name, [parts](pv::Scene& s) { buildLevel(s, parts); });
  }

  pv::PrefStore& prefs() { return engine->prefs(); }
  pv::LevelStateMachine& ge() { return *pv::LevelStateMachine::Instance; }
  LevelStandIn& level() { return *scene().findObjectOfType<LevelStandIn>(); }
  StatusRecorder& recorder() { return *scene().findObjectOfType<StatusRecorder>(); }
  pv::Animator& characterAnim() { return *scene().find("Character")->getComponent<pv::Animator>(); }
  bool shown(const char* path) {
    pv::SceneObject* o = scene().findAny(path);
    return o && o->activeInHierarchy();
  }
  int plays(const std::string& clip) const {
    int n = 0;
    for (const auto& p : engine->audio().recordedPlays())
      if (p.clip == clip) ++n;
    return n;
  }
  /// The stored changes' targets, in order.
  std::vector<pv::LevelState> storedTargets() const {
    std::vector<pv::LevelState> out;
    for (auto& c : changes) out.push_back(c.second);
    return out;
  }
};

}  // namespace pvtest
