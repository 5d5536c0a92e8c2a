// What every test that runs the real game scenes needs around its engine: the shipped assets, a
// temporary assets folder to build levels in, and one reset of everything process-wide.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bubbles/ball_events.h"
#include "bubbles/grid/grid_builder.h"
#include "economy/economy.h"
#include "economy/game_settings.h"
#include "economy/life_refill.h"
#include "level/level_record.h"
#include "map/level_map.h"
#include "platform/services.h"
#include "play/level_controller.h"
#include "play/level_links.h"
#include "play/level_state_machine.h"
#include "play/queue_bubble_moves.h"
#include "play/score_bar.h"
#include "services/ads_links.h"
#include "sound/sound_bank.h"
#include "ui/level/menu_links.h"
#include "ui/menus/map_menu_links.h"
#include "ui/menus/menu_manager.h"
#include "ui/menus/popup_actions.h"

namespace testenv {

namespace fs = std::filesystem;

/// The shipped assets: POPVALE_ASSETS when the test runner sets it, else the source tree's.
inline std::string shippedAssets() {
  if (const char* env = std::getenv("POPVALE_ASSETS"); env && *env) return env;
  return POPVALE_SOURCE_ASSETS;
}

/// A fresh assets folder under the temporary directory with the shipped item table, settings and
/// riddle layouts and the shipped levels 1 to `levels`; each call gets a folder of its own. The caller removes it.
inline fs::path makeTempAssets(const std::string& tag, int levels = 0) {
  static int counter = 0;
  fs::path dir = fs::temp_directory_path() /
                 ("popvale-" + tag + "-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir / "Levels");
  fs::create_directories(dir / "data");
  for (const char* f : {"items.json", "settings.json"})
    fs::copy_file(fs::path(shippedAssets()) / "data" / f, dir / "data" / f);
  fs::copy(fs::path(shippedAssets()) / "data" / "riddles", dir / "data" / "riddles", fs::copy_options::recursive);
  for (int n = 1; n <= levels; ++n)
    fs::copy_file(fs::path(shippedAssets()) / "Levels" / (std::to_string(n) + ".txt"),
                  dir / "Levels" / (std::to_string(n) + ".txt"));
  return dir;
}

/// Everything process-wide back to a fresh process.
inline void resetGameProcess() {
  pv::LevelController::resetForTests();
  pv::LevelStateMachine::resetForTests();
  pv::resetLevelLinks();
  pv::resetMenuLinks();
  pv::resetMapMenuLinks();
  pv::resetAdsLinks();
  pv::resetQueueBubbleMoves();
  pv::BallEvents::destroyed.clear();
  pv::BallEvents::thrown.clear();
  pv::Economy::resetForTests();
  pv::LifeRefill::resetForTests();
  pv::LevelMap::resetForTests();
  pv::MenuManager::resetForTests();
  pv::PopupActions::ranOnce2 = true;
  pv::GameSettings::THIS = {};
  pv::SoundBank::Instance = {};
  pv::ScoreBar::Instance = {};
  pv::GridBuilder::Instance = {};
  pv::LevelRecord::resetForTests();
  pv::resetPlatform();
}

}  // namespace testenv
