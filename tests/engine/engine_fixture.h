// Fresh headless engine per test: virtual clock, memory-only preferences, fixed seed.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/engine.h"

namespace pvtest {

struct EngineFixture : ::testing::Test {
  std::vector<std::string> log;  // declared before the engine: hooks write here during its teardown
  std::unique_ptr<pv::Engine> engine;
  void SetUp() override {
    pv::EngineConfig cfg;
    cfg.virtualClock = true;
    cfg.seed = 7;
    engine = std::make_unique<pv::Engine>(cfg);
  }
  void TearDown() override { engine.reset(); }
  /// Registers `build` as scene `name` and loads it (takes effect in the next frame).
  void loadScene(const std::string& name, std::function<void(pv::Scene&)> build, int index = -1) {
    engine->registerScene(name, index, std::move(build));
    engine->loadScene(name);
    engine->frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame();
  }
  pv::Scene& scene() { return *engine->activeScene(); }
};

/// Records its hooks into a shared log as "name:hook".
struct Recorder : pv::Component {
  std::vector<std::string>* log = nullptr;
  std::string id;
  Recorder(std::vector<std::string>* l, std::string n) : log(l), id(std::move(n)) {}
  void add(const char* h) { log->push_back(id + ":" + h); }
  void onWake() override { add("wake"); }
  void onEnable() override { add("enable"); }
  void onStart() override { add("start"); }
  void onFrame() override { add("frame"); }
  void onPhysicsStep() override { add("step"); }
  void onLateFrame() override { add("late"); }
  void onDisable() override { add("disable"); }
  void onDestroy() override { add("destroy"); }
  void onAppPause(bool p) override { add(p ? "pause" : "resume"); }
  void onAppQuit() override { add("quit"); }
};

}  // namespace pvtest
