// Fixture of the level-end window tests: the controller fixture's headless engine with the real
// "game" and "map" scenes (windows, menus and menu manager included), analytics recorded by a fake
// reporter, and a one-row level of bubbles that stays in play.
#pragma once
#include <string>

#include "../controller/controller_fixture.h"
#include "engine/object/scene_object.h"
#include "engine/ui/ui_text.h"
#include "platform/analytics_fake.h"
#include "platform/services.h"
#include "scenes/map_scene.h"
#include "ui/windows/level_complete_window.h"
#include "ui/windows/tutorial.h"

namespace wintest {

struct WindowsFixture : ctrltest::ControllerFixture {
  void SetUp() override {
    ctrltest::ControllerFixture::SetUp();
    pv::resetPlatform();
    pv::platform().analytics = std::make_unique<pv::FakeAnalytics>();
    pv::LevelCompleteWindow::resetForTests();
    engine->registerScene("map", 1, [](pv::Scene& s) { popvale::buildMapScene(s); });
  }
  void TearDown() override {
    pv::LevelCompleteWindow::resetForTests();
    ctrltest::ControllerFixture::TearDown();
    pv::resetPlatform();
  }

  pv::FakeAnalytics& analytics() { return static_cast<pv::FakeAnalytics&>(*pv::platform().analytics); }

  static ctrltest::LevelSpec quietLevel() {
    ctrltest::LevelSpec l;
    l.rows = {{1, 2, 3, 1, 2, 11, 12, 3, 1, 2, 3}};
    l.moves = 20;
    // Thresholds out of reach: the controller then never raises the stars a test sets.
    l.star1 = 1000000;
    l.star2 = 2000000;
    l.star3 = 3000000;
    return l;
  }

  pv::SceneObject* obj(const char* name) { return scene().findAny(name); }
  pv::LevelCompleteWindow& complete() { return *obj("MenuComplete")->getComponent<pv::LevelCompleteWindow>(); }
  std::string scoreText() { return obj("CompleteScore")->getComponent<pv::UIText>()->text; }
  int activeStars() {
    int n = 0;
    for (const auto& h : complete().stars)
      if (h && h->activeInHierarchy()) ++n;
    return n;
  }

  /// The player taps the tutorial page of the level away (when the level has one).
  void closeTutorial() {
    frames(2);
    if (pv::SceneObject* t = obj("Tutorial"); t && t->activeSelf()) t->getComponent<pv::Tutorial>()->playTutorial();
  }

  /// Plays level `n`, then ends it with `stars` and `score` and lets the state machine reach
  /// WinMenu, where the menu manager opens the window. False when the window never opens.
  bool winLevel(int stars, int score, int n = 1) {
    if (!playLevel(quietLevel(), n)) return false;
    closeTutorial();
    ctrl().stars = stars;
    pv::LevelController::score = score;
    setStatus(pv::LevelState::WinMenu);
    return runUntil([this] { return obj("MenuComplete")->activeSelf(); }, 5.0);
  }
};

}  // namespace wintest
