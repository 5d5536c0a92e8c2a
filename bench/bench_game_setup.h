// Shared set-up of the benchmarks that run the real "game" scene on a full 770-bubble field: a
// temporary assets folder with one full level, and an engine with physics, widgets, the game's
// layer names and the scene registered.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/app/engine.h"
#include "engine/components/physics_scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "level/level_record.h"
#include "scenes/game_scene.h"
#include "scenes/scenes.h"

namespace benchgame {

/// Assets with the shipped item and settings tables and a level 1 that fills all 70 rows.
inline std::filesystem::path makeFullFieldAssets(const std::string& tag) {
  namespace fs = std::filesystem;
  fs::path assets = fs::temp_directory_path() / ("popvale-bench-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(assets);
  fs::create_directories(assets / "Levels");
  fs::create_directories(assets / "data");
  for (const char* f : {"items.json", "settings.json"})
    fs::copy_file(fs::path(POPVALE_SOURCE_ASSETS) / "data" / f, assets / "data" / f);
  std::string t = "MODE 2\nSIZE 11/70\nLIMIT 0/30\nCOLOR LIMIT 6\nSTARS 100/200/300\nPOWERUPS 0/0/0/0\n";
  for (int r = 0; r < 70; ++r) {
    for (int c = 0; c < 11; ++c) t += (c ? " " : "") + std::to_string(1 + (r + 2 * c) % 6);
    t += "\n";
  }
  std::ofstream(assets / "Levels" / "1.txt") << t;
  return assets;
}

/// Physics, widgets and layer names as the program installs them, "game" registered, level 1 open.
inline void installGame(pv::Engine& engine) {
  pv::installPhysics(engine);
  pv::installUI(engine);
  popvale::nameGameLayers(engine.physicsLayers());
  pv::LevelRecord::resetForTests();
  engine.registerScene("game", 2, popvale::buildGameScene);
  engine.prefs().setInt("OpenLevel", 1);
}

}  // namespace benchgame
