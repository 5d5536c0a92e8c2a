// The worst frame of a shot that pops a big group and drops half the field: a full 770-bubble field
// whose rows 35 and 36 are one colour; popping them (one bubble per physics step) cuts off the 33 rows
// below, which the end of the shot lets fall (a pet out of reach keeps the level from being won). Every frame from the pop to the hand-back is timed on
// the CPU clock. Reference: 1.7 ms for the worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_game_setup.h"
#include "bubbles/ball.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"

namespace {
namespace shotBenchFs = std::filesystem;

constexpr int kBandRow = 35;

shotBenchFs::path makeBandAssets() {
  shotBenchFs::path assets = benchgame::makeFullFieldAssets("shot");
  std::string t = "MODE 2\nSIZE 11/70\nLIMIT 0/30\nCOLOR LIMIT 6\nSTARS 100/200/300\nPOWERUPS 0/0/0/0\n";
  for (int r = 0; r < 70; ++r) {
    for (int c = 0; c < 11; ++c) {
      // Colour 1 only in the band; elsewhere 2..6 in a pattern with no three alike in touch.
      // A pet in the top corner keeps the level from being won by the pop.
      const int code = (r == 0 && c == 0) ? 11 : (r == kBandRow || r == kBandRow + 1) ? 1 : 2 + (r + 2 * c) % 5;
      t += (c ? " " : "") + std::to_string(code);
    }
    t += "\n";
  }
  std::ofstream(assets / "Levels" / "1.txt") << t;
  return assets;
}

void BM_ShotPopsABandAndDropsHalfTheField(benchmark::State& st) {
  shotBenchFs::path assets = makeBandAssets();
  std::vector<double> worst, mean;
  int dropped = 0;
  for (auto _ : st) {
    st.PauseTiming();
    pv::EngineConfig cfg;
    cfg.virtualClock = true;
    cfg.assetsDir = assets.string();
    auto engine = std::make_unique<pv::Engine>(cfg);
    benchgame::installGame(*engine);
    engine->loadScene("game");
    engine->frame();
    for (int i = 0; i < 600 && pv::LevelStateMachine::currentStatus() != pv::LevelState::Playing; ++i) engine->frame();
    pv::Scene& scene = *engine->activeScene();
    pv::Ball* seed = nullptr;
    for (pv::SceneObject* o : scene.find("-Ball")->children())
      if (auto* b = o->getComponent<pv::Ball>(); b && b->square && b->square->row == kBandRow && b->square->col == 5) seed = b;
    if (!seed || !pv::LevelController::inst) {
      st.SkipWithError("the game scene did not come up");
      break;
    }
    const size_t before = scene.find("-Ball")->children().size();
    pv::LevelStateMachine::requestStatus(pv::LevelState::BlockedGame);
    // The shot in progress, as a launch leaves it; the end of the shot clears it.
    pv::LevelController::inst->newBall = scene.createObject("shot ball").handle();
    st.ResumeTiming();

    double worstMs = 0, totalMs = 0;
    int frames = 0;
    auto t0 = std::chrono::steady_clock::now();
    seed->destroyMatchColors();
    do {
      engine->frame();
      auto t1 = std::chrono::steady_clock::now();
      const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
      worstMs = std::max(worstMs, ms);
      totalMs += ms;
      ++frames;
      t0 = t1;
    } while (pv::LevelController::inst && pv::LevelController::inst->newBall && frames < 2000);
    worst.push_back(worstMs);
    mean.push_back(totalMs / std::max(frames, 1));

    st.PauseTiming();
    dropped = int(before) - int(scene.find("-Ball")->children().size());
    engine.reset();
    pv::LevelController::resetForTests();
    pv::LevelStateMachine::resetForTests();
    st.ResumeTiming();
  }
  if (!worst.empty()) {
    std::sort(worst.begin(), worst.end());
    st.counters["worst_frame_ms"] = worst[worst.size() / 2];
    st.counters["mean_frame_ms"] = mean.back();
    st.counters["ref_worst_ms"] = 1.7;
    st.counters["bubbles_gone"] = dropped;
  }
  shotBenchFs::remove_all(assets);
}
BENCHMARK(BM_ShotPopsABandAndDropsHalfTheField)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
