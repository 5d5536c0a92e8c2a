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

#include "bubbles/grid/creator_ball.h"
#include "economy/init_script.h"
#include "economy/level_editor_base.h"
#include "economy/lifes_add_counter.h"
#include "engine/app/engine.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "level/level_data.h"
#include "map/level_map.h"
#include "platform/services.h"
#include "play/game_event.h"
#include "play/level_links.h"
#include "play/mainscript.h"
#include "play/progress_bar_script.h"
#include "play/queue_bubble_moves.h"
#include "scenes/game_scene.h"
#include "scenes/map_scene.h"
#include "scenes/scenes.h"
#include "services/ads_links.h"
#include "sound/sound_base.h"
#include "ui/level/menu_links.h"
#include "ui/level/pre_tutorial.h"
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
    pv::LevelData::LimitAmount(0.f);
    pv::GameEvent::RequestStatus(pv::GameState::OutOfMoves);
    return runUntil([this] { return status() == pv::GameState::PreFailed; });
  }

  const pv::EconomySettings& settings() { return *pv::LevelEditorBase::THIS; }
};

}  // namespace menustest
