// Fixture of the aiming-line tests: the controller tests' headless engine and real "game" scene,
// with the aiming line added the way the game's scene data adds it, and a pointer driven in world
// coordinates through the main camera.
#pragma once
#include "bubbles/aim/aim_line.h"
#include "bubbles/aim/aim_scene.h"
#include "bubbles/aim/line_point.h"
#include "controller/controller_fixture.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/components/sprite_renderer.h"
#include "engine/input/input.h"
#include "scenes/scenes.h"

namespace aimtest {

struct AimFixture : ctrltest::ControllerFixture {
  bool pressed = false;

  void SetUp() override {
    ControllerFixture::SetUp();
    pv::AimLine::waypoints = {};
    pv::BoostFlags::reset();
    pv::LevelController::stopControl = false;
    engine->registerScene("game", popvale::kSceneGame, [](pv::Scene& s) {
      popvale::buildGameScene(s);
      if (!s.findObjectOfType<pv::LevelController>(true)) popvale::addControllerObjects(s);
      if (!s.find("DrawLine")) pv::addAimObjects(s);
    });
  }
  void TearDown() override {
    pv::LevelController::stopControl = false;
    pv::BoostFlags::reset();
    ControllerFixture::TearDown();
  }

  pv::AimLine& line() { return *scene().find("DrawLine")->getComponent<pv::AimLine>(); }
  pv::Vec2 toScreen(pv::Vec2 world) { return pv::Camera::main(scene())->worldToScreenPoint(world); }

  /// Holds the pointer at `world` for one frame (pressing it first if it is up).
  void aimAt(pv::Vec2 world) {
    if (!pressed)
      engine->input().pointerDown(toScreen(world));
    else
      engine->input().pointerMove(toScreen(world));
    pressed = true;
    engine->frame();
  }
  void release() {
    engine->input().pointerUp(engine->input().pointerScreen());
    pressed = false;
    engine->frame();
  }

  /// Drops the aim without shooting: a release below the aim line's lower height launches nothing.
  void cancelAim() {
    aimAt(catapult() + pv::Vec2{0.f, -1.f});
    release();
  }

  pv::Vec2 catapult() { return scene().find("boxCatapult")->position(); }
  /// The inner face of a wall: its collider's box edge facing the field.
  float wallInnerX(const char* name) {
    pv::SceneObject* w = scene().find(name);
    float half = w->getComponent<pv::BoxCollider2D>()->size.x * 0.5f;
    return w->position().x > 0 ? w->position().x - half : w->position().x + half;
  }

  int shownDots(int ray, bool second) {
    int n = 0;
    auto count = [&n](const auto& row) {
      for (auto& d : row)
        if (d && d->shown()) ++n;
    };
    if (second)
      count(line().pointers2[size_t(ray)]);
    else
      count(line().pointers[size_t(ray)]);
    return n;
  }
  int shownDotsAll() {
    int n = 0;
    for (int r = 0; r < 3; ++r) n += shownDots(r, false) + shownDots(r, true);
    return n;
  }
  /// The bubble of the field nearest to `p`.
  pv::Ball* bubbleNear(pv::Vec2 p) {
    pv::Ball* best = nullptr;
    float bd = 1e9f;
    for (pv::Ball* b : fieldBubbles()) {
      float d = pv::Vec2::distance(b->object().position(), p);
      if (d < bd) bd = d, best = b;
    }
    return best;
  }
};

}  // namespace aimtest
