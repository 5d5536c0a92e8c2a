// Frame loop cost: 1,000 objects with components that work every frame and routines that wait on
// time, headless on the virtual clock. The reference is the same work done by plain loops over plain
// structs in the same run (what the components do, without the engine around them).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/engine.h"

using namespace pv;

namespace {
struct Spinner : Component {
  float angle = 0, speed = 90;
  void onFrame() override {
    angle += speed * scene().engine().time().deltaTime;
    object().setLocalRotation(angle);
  }
};

Routine pulse(SceneObject* o) {
  for (;;) {
    o->setLocalScale({1.1f, 1.1f});
    co_await Seconds{0.25f};
    o->setLocalScale({1.f, 1.f});
    co_await NextFrame{};
  }
}

struct Plain {
  float angle = 0, speed = 90, scale = 1;
  Affine world;
};

void BM_FrameLoop1000Objects(benchmark::State& st) {
  EngineConfig cfg;
  cfg.virtualClock = true;
  Engine e(cfg);
  e.registerScene("bench", 0, [](Scene& s) {
    auto& root = s.createObject("-Ball");
    for (int i = 0; i < 1000; ++i) {
      auto& o = s.createObject("b" + std::to_string(i), &root);
      o.setLocalPosition({float(i % 11), float(i / 11)});
      o.addComponent<Spinner>().speed = float(i % 7) * 10.f;
    }
  });
  e.loadScene("bench");
  e.frame();
  for (SceneObject* o : e.activeScene()->objects())
    if (auto* sp = o->getComponent<Spinner>()) sp->startRoutine(pulse(o));
  for (auto _ : st) {
    e.frame();
    benchmark::DoNotOptimize(e.activeScene()->find("b999")->position());
  }
  st.counters["objects"] = 1000;
  st.counters["routines"] = double(e.routines().count());
}
BENCHMARK(BM_FrameLoop1000Objects)->Unit(benchmark::kMicrosecond);

void BM_FrameLoopReferencePlainLoop(benchmark::State& st) {
  std::vector<Plain> v(1000);
  for (size_t i = 0; i < v.size(); ++i) v[i].speed = float(i % 7) * 10.f;
  double t = 0;
  for (auto _ : st) {
    t += 1.0 / 60.0;
    for (size_t i = 0; i < v.size(); ++i) {
      Plain& p = v[i];
      p.angle += p.speed / 60.f;
      p.scale = std::fmod(t, 0.3) < 0.25 ? 1.1f : 1.f;
      p.world = Affine::trs({float(i % 11), float(i / 11)}, p.angle, {p.scale, p.scale});
    }
    benchmark::DoNotOptimize(v.back().world);
  }
}
BENCHMARK(BM_FrameLoopReferencePlainLoop)->Unit(benchmark::kMicrosecond);
}  // namespace
