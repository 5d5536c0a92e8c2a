// The aiming line's trace on a full field: the three rays of the triple powerup (one segment cast
// each, plus the reflected ray after a wall and the cell cast at the top wall), with the pointer
// moving every frame so the dots are re-placed too. Reference: 0.17 ms p99 per frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bubbles/aim/aim_line.h"
#include "bubbles/aim/aim_scene.h"
#include "bubbles/ball.h"
#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/physics_scene.h"
#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "level/level_record.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"
#include "scenes/game_controller_objects.h"
#include "scenes/game_scene.h"

#include "bench_game_setup.h"

namespace {
namespace aimBenchFs = std::filesystem;

void BM_AimTraceThreeRaysFullField(benchmark::State& st) {
  aimBenchFs::path assets = benchgame::makeFullFieldAssets("aim");
  {
    pv::EngineConfig cfg;
    cfg.virtualClock = true;
    cfg.assetsDir = assets.string();
    pv::Engine engine(cfg);
    benchgame::installGame(engine);
    engine.loadScene("game");
    engine.frame();
    for (int i = 0; i < 600 && !(pv::LevelController::inst && pv::LevelController::inst->catapultBubble()); ++i) engine.frame();
    pv::Scene& scene = *engine.activeScene();
    pv::AimLine* line = scene.find("DrawLine")->getComponent<pv::AimLine>();
    pv::Camera* cam = pv::Camera::main(scene);
    if (!line || !cam || !pv::LevelController::inst) {
      st.SkipWithError("the game scene did not come up");
      return;
    }
    pv::Vec2 w0 = pv::AimLine::waypoints[0];
    // Aims sweeping the field: straight into the bubbles, and off both side walls.
    std::vector<pv::Vec2> aims;
    for (int k = 0; k < 64; ++k) aims.push_back(w0 + pv::Vec2{-9.f + 18.f * float(k) / 63.f, 5.f});
    std::vector<double> micros;
    size_t k = 0;
    for (auto _ : st) {
      st.PauseTiming();
      engine.input().pointerMove(cam->worldToScreenPoint(aims[k++ % aims.size()]));
      engine.input().beginFrame();
      st.ResumeTiming();
      auto t0 = std::chrono::steady_clock::now();
      for (int ray = 0; ray < 3; ++ray) line->Draw(pv::AimLine::waypoints, ray);
      auto t1 = std::chrono::steady_clock::now();
      micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
      st.counters["p50_us"] = micros[micros.size() / 2];
      st.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
      st.counters["ref_p99_us"] = 170.0;
    }
  }
  aimBenchFs::remove_all(assets);
}
BENCHMARK(BM_AimTraceThreeRaysFullField)->Unit(benchmark::kMicrosecond)->Iterations(5000);
}  // namespace
