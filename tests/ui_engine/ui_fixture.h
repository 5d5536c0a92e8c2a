// Fresh headless engine with the widget event system and physics installed, plus builders for the
// widgets the tests place.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/components/physics_scene.h"
#include "engine/engine_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace pvtest {

struct UIFixture : EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    pv::installPhysics(*engine);
    pv::installUI(*engine);
    loadScene("ui", [](pv::Scene&) {});
  }

  pv::Canvas& canvas(const std::string& name = "Canvas", int order = 0) {
    auto& c = scene().createObject(name).addComponent<pv::Canvas>();
    c.sortingOrder = order;
    return c;
  }
  /// A rect anchored and pivoted at its centre, `pos` from the parent's centre (y up).
  pv::UIRect& rect(const std::string& name, pv::SceneObject& parent, pv::Vec2 pos, pv::Vec2 size) {
    return pv::placeUI(pv::createUIObject(scene(), name, &parent), {0.5f, 0.5f}, pos, size);
  }
  pv::UIImage& image(const std::string& name, pv::SceneObject& parent, pv::Vec2 pos, pv::Vec2 size,
                     pv::Color c = pv::Color::white()) {
    auto& img = rect(name, parent, pos, size).object().addComponent<pv::UIImage>();
    img.color = c;
    return img;
  }
  /// A button with an image; every click adds one to `*clicks`.
  pv::UIButton& button(const std::string& name, pv::SceneObject& parent, pv::Vec2 pos, pv::Vec2 size,
                       int* clicks = nullptr) {
    auto& img = image(name, parent, pos, size);
    auto& b = img.object().addComponent<pv::UIButton>();
    if (clicks) b.onClick.push_back([clicks] { ++*clicks; });
    return b;
  }

  static pv::Vec2 centre(const pv::Component& c) {
    return c.object().getComponent<pv::UIRect>()->screenRect().center();
  }
  void press(pv::Vec2 p) { engine->input().pointerDown(p); engine->frame(); }
  void move(pv::Vec2 p) { engine->input().pointerMove(p); engine->frame(); }
  void release(pv::Vec2 p) { engine->input().pointerUp(p); engine->frame(); }
  /// Press and release in one frame, as a script's tap does.
  void tap(pv::Vec2 p) {
    engine->input().pointerDown(p);
    engine->input().pointerUp(p);
    engine->frame();
  }
};

inline ::testing::AssertionResult rectNear(pv::Rect got, pv::Rect want, float tol = 0.01f) {
  auto off = [tol](float a, float b) { return std::fabs(a - b) > tol; };
  if (off(got.x, want.x) || off(got.y, want.y) || off(got.w, want.w) || off(got.h, want.h))
    return ::testing::AssertionFailure() << "got {" << got.x << ", " << got.y << ", " << got.w << ", " << got.h
                                         << "} want {" << want.x << ", " << want.y << ", " << want.w << ", "
                                         << want.h << "}";
  return ::testing::AssertionSuccess();
}

}  // namespace pvtest
