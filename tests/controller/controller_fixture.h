// Fixture of the level-controller tests: a fresh headless engine per test (virtual 60 Hz clock,
// memory-only store, fixed seed) with the game's physics layers and UI, the real "game" scene data
// (grid, queue slots, controller, HUD, state machine), an empty "map" scene, and a temporary assets
// folder holding the shipped item table and settings plus the level files a test writes.
#pragma once
#include "support/scene_test.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bubbles/ball.h"
#include "bubbles/ball_events.h"
#include "bubbles/boost_flags.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "bubbles/grid/grid_links.h"
#include "economy/economy.h"
#include "economy/game_settings.h"
#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "level/level_record.h"
#include "play/level_controller.h"
#include "play/level_links.h"
#include "play/level_state_machine.h"
#include "play/queue_bubble_moves.h"
#include "play/score_bar.h"
#include "scenes/game_controller_objects.h"
#include "scenes/game_scene.h"
#include "scenes/scenes.h"
#include "sound/sound_bank.h"
#include "ui/level/pre_play_banner.h"

namespace ctrltest {

namespace fs = std::filesystem;

using testenv::shippedAssets;

/// What a test level holds besides its cells.
struct LevelSpec {
  std::vector<std::vector<int>> rows;
  int moves = 30;
  int star1 = 100, star2 = 200, star3 = 300;
  int colorLimit = 3;
};

/// Level file text: the header, then 70 rows of 11 codes (missing rows and cells are 0).
inline std::string levelText(const LevelSpec& l) {
  std::string t = "MODE 2\nSIZE 11/70\nLIMIT 0/" + std::to_string(l.moves) + "\nCOLOR LIMIT " +
                  std::to_string(l.colorLimit) + "\nSTARS " + std::to_string(l.star1) + "/" + std::to_string(l.star2) +
                  "/" + std::to_string(l.star3) + "\nPOWERUPS 0/0/0/0\n";
  for (int r = 0; r < 70; ++r) {
    for (int c = 0; c < 11; ++c) {
      int v = r < int(l.rows.size()) && c < int(l.rows[size_t(r)].size()) ? l.rows[size_t(r)][size_t(c)] : 0;
      t += (c ? " " : "") + std::to_string(v);
    }
    t += "\n";
  }
  return t;
}

struct ControllerFixture : testenv::SceneTest {
  void SetUp() override {
    startEngine("ctrl");
    engine->registerScene("game", popvale::kSceneGame, [](pv::Scene& s) {
      popvale::buildGameScene(s);
      // The game's scene data brings the controller once it is wired in; until then add it here.
      if (!s.findObjectOfType<pv::LevelController>(true)) popvale::addControllerObjects(s);
    });
    engine->registerScene("map", 1, [](pv::Scene& s) { s.createObject("MapRoot"); });
  }

  void writeLevel(int n, const LevelSpec& l) {
    std::ofstream(assets / "Levels" / (std::to_string(n) + ".txt"), std::ios::binary) << levelText(l);
  }
  /// Opens level `n` in "game" and runs the frame that builds it.
  void openLevel(int n) {
    engine->prefs().setInt("OpenLevel", n);
    engine->loadScene("game");
    engine->frame();
  }
  /// Writes level 1 from `l`, opens it and plays until the level state is Playing and the catapult
  /// bubble has arrived (false if that does not happen within 10 s).
  bool playLevel(const LevelSpec& l, int n = 1) {
    writeLevel(n, l);
    openLevel(n);
    if (!runUntil([this] { return status() == pv::LevelState::Playing; }, 10.0)) return false;
    // The player taps the banner before play away.
    if (auto* banner = scene().findObjectOfType<pv::PrePlayBanner>(); banner && banner->shown()) banner->stop();
    if (!runUntil([this] { return ctrl().catapultBubble() != nullptr; }, 2.0)) return false;
    seconds(0.35);  // the move into the catapult ends
    return true;
  }

  pv::LevelController& ctrl() { return *pv::LevelController::inst; }
  void setStatus(pv::LevelState s) { pv::LevelStateMachine::requestStatus(s); }
  pv::GridCell& slot(const char* name) { return *scene().find(name)->getComponent<pv::GridCell>(); }
  std::vector<pv::Ball*> fieldBubbles() {
    std::vector<pv::Ball*> out;
    for (pv::SceneObject* o : scene().find("-Ball")->children())
      if (auto* b = o->getComponent<pv::Ball>()) out.push_back(b);
    return out;
  }
  /// Clip names recorded by the headless audio since the last clear, in order.
  std::vector<std::string> playedClips() const {
    std::vector<std::string> out;
    for (const auto& p : engine->audio().recordedPlays()) out.push_back(p.clip);
    return out;
  }
  int plays(const std::string& clip) const {
    int n = 0;
    for (const auto& p : engine->audio().recordedPlays())
      if (p.clip == clip) ++n;
    return n;
  }
};

}  // namespace ctrltest
