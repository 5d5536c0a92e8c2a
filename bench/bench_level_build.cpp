// Building the "game" scene on a full 770-bubble level: the load frame (scene data, wake, the
// grid builder), beside the 10 ms budget; and unloading it again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bubbles/grid/creator_ball.h"
#include "engine/app/engine.h"
#include "engine/components/physics_scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "level/level_data.h"
#include "scenes/game_scene.h"

namespace fs = std::filesystem;

namespace {
fs::path makeFullLevelAssets() {
  fs::path assets = fs::temp_directory_path() / ("popvale-bench-level-" + std::to_string(::getpid()));
  fs::remove_all(assets);
  fs::create_directories(assets / "Levels");
  fs::create_directories(assets / "data");
  fs::copy_file(fs::path(POPVALE_SOURCE_ASSETS) / "data" / "items.json", assets / "data" / "items.json");
  std::string t = "MODE 2\nSIZE 11/70\nLIMIT 0/30\nCOLOR LIMIT 6\nSTARS 100/200/300\nPOWERUPS 0/0/0/0\n";
  for (int r = 0; r < 70; ++r) {
    for (int c = 0; c < 11; ++c) t += (c ? " " : "") + std::to_string((r * 7 + c) % 9 == 0 ? 7 : 1 + (r + 2 * c) % 6);
    t += "\n";
  }
  std::ofstream(assets / "Levels" / "1.txt") << t;
  return assets;
}

void BM_GameSceneBuildFullField(benchmark::State& st) {
  fs::path assets = makeFullLevelAssets();
  pv::EngineConfig cfg;
  cfg.virtualClock = true;
  cfg.assetsDir = assets.string();
  pv::Engine engine(cfg);
  pv::installPhysics(engine);
  pv::installUI(engine);
  auto& layers = engine.physicsLayers();
  layers.setName(8, "Border");
  layers.setName(9, "Ball");
  layers.setName(10, "Mesh");
  layers.setName(13, "FallingBall");
  layers.setName(17, "NewBall");
  pv::LevelData::resetForTests();
  engine.registerScene("game", 2, popvale::buildGameScene);
  engine.registerScene("empty", -1, [](pv::Scene&) {});
  engine.prefs().setInt("OpenLevel", 1);
  // The first build paints the textures; it is not what a level start costs afterwards.
  engine.loadScene("game");
  engine.frame();
  size_t bubbles = 0;
  for (auto _ : st) {
    st.PauseTiming();
    engine.loadScene("empty");
    engine.frame();
    engine.loadScene("game");
    st.ResumeTiming();
    engine.frame();
    bubbles = engine.activeScene()->findAllWithTag("Ball").size();
  }
  st.counters["budget_ms"] = 10;
  st.counters["bubbles"] = double(bubbles);
  st.counters["cells"] = pv::creatorBall::Instance ? double(pv::creatorBall::Instance->squares.size()) : 0.0;
  fs::remove_all(assets);
}
BENCHMARK(BM_GameSceneBuildFullField)->Unit(benchmark::kMillisecond)->Iterations(20);
}  // namespace
