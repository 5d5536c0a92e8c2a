// Tapping markers: selection of open levels, nothing for locked ones or while a popup is up, the
// first riddle before level 1, and the start of the level until the menus take over.
#include "map/map_fixture.h"

#include <vector>

#include "engine/core/notification.h"
#include "level/target.h"
#include "ui/menus/map_menu_links.h"

namespace maptest {
namespace {

struct MapSelection : MapFixture {
  int selected = 0;
  int lastSelected = 0;
  pv::Subscription<const void*, const pv::LevelSelection&> watch;

  void openMap() {
    MapFixture::openMap();
    watch = pv::Subscription<const void*, const pv::LevelSelection&>(
        pv::LevelMap::onLevelSelected, [this](const void*, const pv::LevelSelection& a) {
          ++selected;
          lastSelected = a.number;
        });
  }
  void TearDown() override {
    watch.reset();
    MapFixture::TearDown();
  }
};

TEST_F(MapSelection, ClickingAnOpenMarkerSelectsItsLevelAndStartsIt) {
  setStars(1, 1);
  openMap();
  std::vector<pv::LevelState> told;
  pv::LevelStateSubscription sub(pv::LevelStateMachine::onStatus, [&](pv::LevelState s) { told.push_back(s); });

  ASSERT_TRUE(click("Marker2"));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(lastSelected, 2);
  EXPECT_EQ(prefs().getInt("OpenLevel"), 2);
  EXPECT_EQ(pv::Economy::openLevel, 2);
  EXPECT_EQ(pv::LevelRecord::getTarget(), pv::TargetType::RescuePets);  // the level's header was read
  EXPECT_EQ(told, std::vector<pv::LevelState>{pv::LevelState::PlayMenu});
  EXPECT_EQ(status(), pv::LevelState::PlayMenu);
  // Until the menus bring the level-start popup, the level itself opens.
  engine->frame();
  EXPECT_EQ(sceneName(), "game");
  EXPECT_EQ(gameLoads, 1);
}

TEST_F(MapSelection, ATapOnTheScreenSelectsTheMarkerUnderIt) {
  setStars(1, 3);
  openMap();
  tap(screenOfMarker(2));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(lastSelected, 2);
  EXPECT_EQ(prefs().getInt("OpenLevel"), 2);
}

TEST_F(MapSelection, ALockedMarkerDoesNothing) {
  openMap();
  EXPECT_TRUE(click("Marker3"));  // it answers a click, and nothing follows from it
  tap(screenOfMarker(2));
  seconds(1.0);
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(prefs().getInt("OpenLevel"), 0);
  EXPECT_EQ(status(), pv::LevelState::Map);
  EXPECT_EQ(sceneName(), "map");
  EXPECT_EQ(gameLoads, 0);
  // The little shake it gives has ended.
  EXPECT_FLOAT_EQ(marker(3).object().localRotation(), 0.f);
  EXPECT_FLOAT_EQ(marker(2).object().localRotation(), 0.f);
}

TEST_F(MapSelection, NoMarkerAnswersWhilePopupsAreOpen) {
  struct Way {
    const char* name;
    std::function<void(bool on)> block;
  } ways[] = {
      {"SetIsClickEnabled", [](bool on) { pv::LevelMap::setIsClickEnabled(!on); }},
      {"clicksBlocked hook", [](bool on) { pv::mapMenuLinks().clicksBlocked.set(on ? [] { return true; } : std::function<bool()>{}); }},
  };
  setStars(1, 2);
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    openMap();
    selected = 0;
    w.block(true);
    EXPECT_FALSE(pv::LevelMap::getIsClickEnabled());
    click("Marker2");
    engine->frame();
    ASSERT_EQ(sceneName(), "map");
    press(screenOfMarker(2));
    seconds(0.2);
    EXPECT_FLOAT_EQ(marker(2).object().localScale().x, 1.f);  // a blocked press does not grow it
    release(screenOfMarker(2));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(status(), pv::LevelState::Map);

    w.block(false);
    EXPECT_TRUE(pv::LevelMap::getIsClickEnabled());
    click("Marker2");
    EXPECT_EQ(selected, 1);
    engine->frame();
    EXPECT_EQ(sceneName(), "game");
  }
}

TEST_F(MapSelection, DraggingTheMapOverAMarkerDoesNotOpenIt) {
  setStars(1, 3);
  openMap();
  pv::Vec2 at = screenOfMarker(2);
  press(at);
  for (int i = 1; i <= 6; ++i) move(at + pv::Vec2{0.f, 30.f * float(i)});
  release(at + pv::Vec2{0.f, 180.f});
  EXPECT_EQ(selected, 0);
}

TEST_F(MapSelection, PressAndHoverGrowTheMarkerAndLettingGoShrinksIt) {
  openMap();
  pv::MapLevel& m = marker(1);
  pv::Vec2 at = screenOfMarker(1);
  press(at);
  seconds(0.2);
  EXPECT_FLOAT_EQ(m.object().localScale().x, m.pressScale);
  release(at + pv::Vec2{300.f, 0.f});  // let go beside it: no click
  seconds(0.2);
  EXPECT_FLOAT_EQ(m.object().localScale().x, 1.f);
  move(at);  // the mouse passing over it
  seconds(0.2);
  EXPECT_FLOAT_EQ(m.object().localScale().x, m.hoverScale);
  move(at + pv::Vec2{300.f, 0.f});
  seconds(0.2);
  EXPECT_FLOAT_EQ(m.object().localScale().x, 1.f);
}

TEST_F(MapSelection, OnAFreshInstallMarkerOneOpensTheFirstRiddle) {
  addRiddleScene();
  openMap();
  ASSERT_TRUE(click("Marker1"));
  EXPECT_EQ(analytics().count("tutorial_screen_1"), 1);
  EXPECT_EQ(selected, 0);  // no level-start popup
  EXPECT_EQ(prefs().getInt("OpenLevel"), 0);
  engine->frame();
  EXPECT_EQ(sceneName(), "riddle");
  EXPECT_EQ(riddleLoads, 1);
  EXPECT_EQ(gameLoads, 0);
}

TEST_F(MapSelection, MarkerOneIsAnOrdinaryLevelOnceTheFirstRiddleIsPassedOrThereIsNoRiddle) {
  for (bool riddleScene : {false, true}) {
    SCOPED_TRACE(riddleScene);
    if (riddleScene) {
      addRiddleScene();
      prefs().setInt("success", 1);
    }
    openMap();
    selected = 0;
    ASSERT_TRUE(click("Marker1"));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(analytics().count("tutorial_screen_1"), 0);
    EXPECT_EQ(prefs().getInt("OpenLevel"), 1);
    engine->frame();
    EXPECT_EQ(sceneName(), "game");
  }
  EXPECT_EQ(riddleLoads, 0);
}

TEST_F(MapSelection, TheMenusOpenTheirPopupInsteadOfStartingTheLevel) {
  setStars(1, 3);
  openMap();
  int popupFor = 0;
  pv::mapMenuLinks().levelStartPopup.set([&](int level) { popupFor = level; }, map().objectHandle());
  ASSERT_TRUE(click("Marker2"));
  EXPECT_EQ(popupFor, 2);
  EXPECT_EQ(status(), pv::LevelState::PlayMenu);
  frames(5);
  EXPECT_EQ(sceneName(), "map");
  EXPECT_EQ(gameLoads, 0);
  // The hook belongs to the map it was installed for: a new map starts the level directly again.
  openMap();
  EXPECT_FALSE(pv::mapMenuLinks().levelStartPopup.installed());
}

TEST_F(MapSelection, WithoutALifeTheLevelDoesNotStart) {
  prefs().setInt("Lauched", 1);  // not a first launch, which would fill the lives
  prefs().setInt("Lifes", 0);
  setStars(1, 1);
  openMap();
  ASSERT_EQ(pv::Economy::lives, 0);
  ASSERT_TRUE(click("Marker2"));
  EXPECT_EQ(prefs().getInt("OpenLevel"), 2);
  EXPECT_EQ(status(), pv::LevelState::Map);
  frames(5);
  EXPECT_EQ(sceneName(), "map");
  EXPECT_EQ(gameLoads, 0);
}

}  // namespace
}  // namespace maptest
