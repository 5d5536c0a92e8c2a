// Fresh headless engine with a tween manager in frame phase 7, and an empty scene loaded.
#pragma once
#include "engine/anim/tween_manager.h"
#include "engine/engine_fixture.h"

namespace pvtest {

/// 60 Hz virtual frames: every frame after the first lasts exactly 1/60 s.
inline constexpr float kFrame = 1.f / 60.f;

struct AnimFixture : EngineFixture {
  pv::TweenManager tweens;
  void SetUp() override {
    EngineFixture::SetUp();
    engine->phases().animate = [this](pv::Scene&, float dt) {
      tweens.update(dt, engine->time().realDeltaTime);
    };
    loadScene("anim", [](pv::Scene&) {});
  }
  void TearDown() override {
    engine->phases().animate = nullptr;
    tweens.killAll();
    EngineFixture::TearDown();
  }
  pv::SceneObject& make(const std::string& name, pv::Vec2 at = {}) {
    pv::SceneObject& o = scene().createObject(name);
    o.setLocalPosition(at);
    return o;
  }
};

}  // namespace pvtest
