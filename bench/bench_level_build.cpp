// Building the "game" scene on a full 770-bubble level: the load frame (scene data, wake, the
// grid builder), beside the 10 ms budget; and unloading it again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bubbles/grid/grid_builder.h"
#include "engine/app/engine.h"
#include "engine/components/physics_scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "level/level_record.h"
#include "scenes/game_scene.h"

#include "bench_game_setup.h"

namespace fs = std::filesystem;

namespace {
void BM_GameSceneBuildFullField(benchmark::State& st) {
  fs::path assets = benchgame::makeFullFieldAssets("build");
  pv::EngineConfig cfg;
  cfg.virtualClock = true;
  cfg.assetsDir = assets.string();
  pv::Engine engine(cfg);
  benchgame::installGame(engine);
  engine.registerScene("empty", -1, [](pv::Scene&) {});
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
  st.counters["cells"] = pv::GridBuilder::Instance ? double(pv::GridBuilder::Instance->squares.size()) : 0.0;
  fs::remove_all(assets);
}
BENCHMARK(BM_GameSceneBuildFullField)->Unit(benchmark::kMillisecond)->Iterations(20);
}  // namespace
