// The level bot playing whole shipped levels headless, from the scene load to the level's end, every
// frame timed on the thread's CPU clock. Printed: frames per CPU second beside the 60 frames of one
// real second (how much faster than real time a bot run goes; the scene's load frame is left out),
// the worst frame beside the 1.7 ms of
// the worst shot frame (the frames in which the bot plans a shot are among them), the p99 frame, and
// the time the bot takes to plan one shot (field snapshot, sweep of the aims, scoring).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "bench_game_setup.h"
#include "bot/autoplay.h"
#include "bot/level_bot.h"
#include "bot/level_view.h"
#include "bot/shot_planner.h"
#include "engine/app/engine.h"
#include "engine/store/pref_store.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"

namespace {

double botBenchCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

void BM_BotPlaysAShippedLevel(benchmark::State& st) {
  const int level = int(st.range(0));
  std::vector<double> frameMs, planMs;
  pv::BotResult result;
  for (auto _ : st) {
    pv::EngineConfig cfg;
    cfg.virtualClock = true;
    cfg.seed = 1;
    cfg.assetsDir = POPVALE_SOURCE_ASSETS;
    pv::Engine engine(cfg);
    benchgame::installGame(engine);
    engine.prefs().setInt("OpenLevel", level);
    engine.loadScene("game");
    pv::Autoplay autoplay;
    std::string why;
    if (!autoplay.start(engine, why)) {
      st.SkipWithError(why.c_str());
      return;
    }
    bool planned = false;
    for (int i = 0; i < 60 * 60 * 20 && autoplay.running(engine); ++i) {
      const double t0 = botBenchCpuMs();
      engine.frame();
      // The load frame builds the scene (measured by its own benchmark); the level starts after it.
      if (i > 0) frameMs.push_back(botBenchCpuMs() - t0);
      // One plan, timed on its own, at the first ready shot.
      pv::LevelController* ms = pv::LevelController::inst.get();
      if (!planned && ms && pv::LevelStateMachine::currentStatus() == pv::LevelState::Playing && ms->catapultBubble() &&
          ms->catapultBubble()->newBall) {
        planned = true;
        for (int k = 0; k < 5; ++k) {
          const double p0 = botBenchCpuMs();
          std::optional<pv::LevelView> view = pv::lookAtLevel(*engine.activeScene());
          if (!view) break;
          const pv::ShotPlanner planner(*engine.activeScene(), view->field, view->shape, view->from, view->area);
          benchmark::DoNotOptimize(planner.rank(ms->catapultBubble()->itemKind()->color));
          planMs.push_back(botBenchCpuMs() - p0);
        }
      }
    }
    if (pv::LevelBot* bot = autoplay.bot()) result = bot->result();
  }
  std::sort(frameMs.begin(), frameMs.end());
  std::sort(planMs.begin(), planMs.end());
  double total = 0;
  for (double f : frameMs) total += f;
  st.counters["level"] = level;
  st.counters["won"] = result.won ? 1 : 0;
  st.counters["shots"] = result.movesUsed;
  st.counters["frames"] = double(frameMs.size());
  st.counters["frames_per_cpu_s"] = total > 0 ? double(frameMs.size()) / (total / 1e3) : 0.0;
  st.counters["ref_realtime_fps"] = 60;
  st.counters["worst_frame_ms"] = frameMs.empty() ? 0.0 : frameMs.back();
  st.counters["ref_worst_frame_ms"] = 1.7;
  st.counters["p99_frame_ms"] = frameMs.empty() ? 0.0 : frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
  st.counters["plan_ms"] = planMs.empty() ? 0.0 : planMs[planMs.size() / 2];
}
BENCHMARK(BM_BotPlaysAShippedLevel)->Arg(1)->Arg(34)->Arg(90)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
