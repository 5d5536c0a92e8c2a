// Fixture of the menu tests: a fresh headless engine per test (virtual clock, memory-only store,
// fixed seed) with the real "map" and "game" scene data and a temporary assets folder holding the
// shipped settings, item table and first three levels. "success" is 1, so marker 1 opens the
// level-start popup instead of the first riddle.
#pragma once
#include "support/scene_test.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bubbles/grid/grid_builder.h"
#include "economy/economy.h"
#include "economy/game_settings.h"
#include "economy/life_refill.h"
#include "engine/app/engine.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "level/level_record.h"
#include "map/level_map.h"
#include "platform/services.h"
#include "play/level_controller.h"
#include "play/level_links.h"
#include "play/level_state_machine.h"
#include "play/queue_bubble_moves.h"
#include "play/score_bar.h"
#include "scenes/game_scene.h"
#include "scenes/map_scene.h"
#include "scenes/scenes.h"
#include "services/ads_links.h"
#include "sound/sound_bank.h"
#include "ui/level/menu_links.h"
#include "ui/level/pre_play_banner.h"
#include "ui/menus/menu_manager.h"

namespace menustest {

namespace fs = std::filesystem;

using testenv::shippedAssets;

struct MenusFixture : testenv::SceneTest {
  void SetUp() override {
    startEngine("menus", 3);
    engine->registerScene("map", popvale::kSceneMap, popvale::buildMapScene);
    engine->registerScene("game", popvale::kSceneGame, popvale::buildGameScene);
    engine->prefs().setInt("success", 1);
  }

  /// Runs the moves out through the real lose sequence, until the out-of-moves offer is up.
  bool runOutOfMoves() {
    pv::LevelRecord::limitAmount(0.f);
    pv::LevelStateMachine::requestStatus(pv::LevelState::OutOfMoves);
    return runUntil([this] { return status() == pv::LevelState::PreFailed; });
  }

  const pv::EconomySettings& settings() { return *pv::GameSettings::THIS; }
};

}  // namespace menustest
