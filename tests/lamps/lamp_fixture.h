// Fixture of the lamp and boost tests: the aiming-line tests' headless engine and real "game" scene,
// with the lamps and the boost buttons and shop added the way the game's scene data adds them, a
// recording analytics reporter, the menu hooks back at their defaults, and clicks made the way an
// automation script makes them.
#pragma once
#include <memory>
#include <string>

#include "aim/aim_fixture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/analytics_fake.h"
#include "platform/services.h"
#include "scenes/game_boost_objects.h"
#include "scenes/game_lamp_objects.h"
#include "ui/level/boost_button.h"
#include "ui/level/boost_shop.h"
#include "ui/level/lamp.h"
#include "ui/level/menu_links.h"

namespace lamptest {

/// Rows with every colour the lamps collect, and a pet so that the level can be played.
inline ctrltest::LevelSpec lampLevel() {
  return ctrltest::LevelSpec{{{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3}, {3, 3, 1, 1, 11, 2, 2, 4, 4, 3, 3}}, 30, 100, 200, 300, 4};
}

struct LampFixture : aimtest::AimFixture {
  pv::FakeAnalytics* analytics = nullptr;

  void SetUp() override {
    AimFixture::SetUp();
    pv::resetMenuLinks();
    auto fake = std::make_unique<pv::FakeAnalytics>();
    analytics = fake.get();
    pv::platform().analytics = std::move(fake);
    engine->registerScene("game", popvale::kSceneGame, [](pv::Scene& s) {
      popvale::buildGameScene(s);
      if (!s.findObjectOfType<pv::LevelController>(true)) popvale::addControllerObjects(s);
      if (!s.find("DrawLine")) pv::addAimObjects(s);
      // The game's scene data brings the lamps and boosts once it is wired in; until then add them.
      if (!s.findObjectOfType<pv::Lamp>(true)) popvale::addLampObjects(s);
      if (!s.findObjectOfType<pv::BoostButton>(true)) popvale::addBoostObjects(s);
    });
  }
  void TearDown() override {
    AimFixture::TearDown();
    pv::resetMenuLinks();
    pv::resetPlatform();
  }

  /// Plays lampLevel() with the level's POWERUPS line set to `powerups` ("1/0/1/0").
  bool playLampLevel(const std::string& powerups = "1/1/1/1") {
    std::string text = ctrltest::levelText(lampLevel());
    const std::string from = "POWERUPS 0/0/0/0";
    text.replace(text.find(from), from.size(), "POWERUPS " + powerups);
    std::ofstream(assets / "Levels" / "1.txt", std::ios::binary) << text;
    openLevel(1);
    if (!runUntil([this] { return status() == pv::LevelState::Playing; }, 10.0)) return false;
    if (auto* banner = scene().findObjectOfType<pv::PrePlayBanner>(); banner && banner->shown()) banner->stop();
    if (!runUntil([this] { return ctrl().catapultBubble() != nullptr; }, 2.0)) return false;
    seconds(0.35);
    return true;
  }

  /// Clicks what a script's {"click": path} clicks; false when the step would fail.
  bool click(const std::string& path) {
    pv::SceneObject* o = pv::findForClick(scene(), path);
    std::string why;
    return o && pv::clickObject(*o, why);
  }

  pv::Lamp& lamp(const char* name) { return *scene().findAny(name)->getComponent<pv::Lamp>(); }
  pv::BoostButton& boost(const char* name) { return *scene().findAny(name)->getComponent<pv::BoostButton>(); }
  pv::BoostShop& shop() { return *scene().findAny("MenuBoostShop")->getComponent<pv::BoostShop>(); }
  bool shopOpen() { return scene().findAny("MenuBoostShop")->activeInHierarchy(); }
  pv::Ball& catapultBall() { return *ctrl().catapultBubble(); }

  /// Raises the destruction of `n` bubbles of colour `c`, as popping them does.
  static void destroyed(pv::ItemColor c, int n) {
    for (int i = 0; i < n; ++i) pv::BallEvents::destroyed.raise(c);
  }
};

}  // namespace lamptest
