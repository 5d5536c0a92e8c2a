// The tutorial popup per level, the congratulations after the last level on the map, and the
// intro overlay's two pictures, in the real scenes.
#include <gtest/gtest.h>

#include "engine/store/pref_store.h"
#include "engine/ui/ui_image.h"
#include "play/level_links.h"
#include "scenes/windows_game_objects.h"
#include "scenes/windows_map_objects.h"
#include "services/ads_links.h"
#include "services/reward_icon.h"
#include "ui/windows/flow_windows.h"
#include "ui/windows/tutorial.h"
#include "windows_fixture.h"

using namespace pv;
using wintest::WindowsFixture;

namespace {

using FlowWindows = WindowsFixture;

// Pages come from an irregular table, not a formula: levels 1 to 8 use page level - 1, then 11,
// 15, 17, 26 and 41 continue with pages 8 to 12. Levels 9, 10 and 12 sit in the gaps and expect
// -1.
TEST_F(FlowWindows, TutorialPagePerLevel) {
  const std::pair<int, int> cases[] = {{1, 0},  {2, 1},  {3, 2},  {4, 3},  {5, 4},  {6, 5},  {7, 6},  {8, 7},
                                       {11, 8}, {15, 9}, {17, 10}, {26, 11}, {41, 12}, {9, -1}, {10, -1}, {12, -1}};
  for (auto [level, page] : cases) {
    SCOPED_TRACE(level);
    EXPECT_EQ(Tutorial::pageOf(level), page);
    ASSERT_TRUE(playLevel(quietLevel(), level));
    frames(3);
    SceneObject* popup = obj("Tutorial");
    auto* tut = popup->getComponent<Tutorial>();
    EXPECT_EQ(status(), LevelState::Playing);
    // Levels without a page must stop here, because below the page is an index: -1 cast to size_t
    // would read far outside the pictures.
    if (page < 0) {
      EXPECT_FALSE(popup->activeSelf()) << "no page: the popup hides itself";
      continue;
    }
    ASSERT_TRUE(popup->activeSelf());
    EXPECT_EQ(tut->page(), page);
    EXPECT_EQ(tut->label->text, popvale::tutorialTexts()[page]);
    EXPECT_TRUE(tut->picture->texture == tut->pictures[size_t(page)]);
    tut->playTutorial();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(status(), LevelState::Playing);
  }
}

TEST_F(FlowWindows, CongratulationsOnlyAfterTheLastLevelOfTheMap) {
  // The map has as many markers as level files.
  for (int n = 1; n <= 5; ++n) writeLevel(n, quietLevel());
  for (auto [openLevel, shown] : {std::pair{4, false}, std::pair{5, true}}) {
    SCOPED_TRACE(openLevel);
    // Both prefs go in before the load, and Won is set again on each pass because loading the map
    // puts it back to 0, as checked below.
    engine->prefs().setInt("Won", 1);
    engine->prefs().setInt("OpenLevel", openLevel);
    engine->loadScene("map");
    frames(3);
    // The menu must be found even while hidden: with OpenLevel 4 of 5 it exists but is inactive.
    SceneObject* menu = scene().findAny("CongratulationsMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(levelLinks().mapLevelCount(), 5);
    EXPECT_EQ(menu->activeSelf(), shown);
    EXPECT_EQ(engine->prefs().getInt("Won"), 0);
    if (shown) {
      menu->getComponent<CongratulationsWindow>()->closeMenu();
      EXPECT_FALSE(menu->activeSelf());
    }
  }
}

TEST_F(FlowWindows, IntroShowsTwoPicturesThenTheMainCanvas) {
  engine->loadScene("map");
  frames(2);
  // The test supplies its own canvas; the overlay keeps it inactive until closeImage hands the
  // screen over.
  SceneObject& mainCanvas = scene().createObject("MainCanvas");
  SceneObject& intro = popvale::addIntroOverlay(scene(), &mainCanvas);
  frames(2);
  auto* c = intro.getComponent<InitialSceneImage>();
  EXPECT_FALSE(mainCanvas.activeSelf());
  EXPECT_TRUE(c->rawImage->texture == c->sprite);
  c->showNwxtImage();
  EXPECT_TRUE(c->rawImage->texture == c->sprite2);
  EXPECT_TRUE(c->button2->activeSelf());
  EXPECT_FALSE(c->button1->activeSelf());
  c->closeImage();
  EXPECT_FALSE(intro.activeSelf());
  EXPECT_TRUE(mainCanvas.activeSelf());
  // The whole list is compared, so order counts and an extra event raised since SetUp would fail.
  EXPECT_EQ(analytics().events(), (std::vector<std::string>{"tutorial_screen_2", "riddle1"}));
}

}  // namespace

namespace {

TEST_F(FlowWindows, TheRewardPopupIsTheOneTheVideosShow) {
  ASSERT_TRUE(playLevel(quietLevel(), 9));
  SceneObject* popup = adsLinks().rewardPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->name(), "RewardPopup");
  EXPECT_FALSE(popup->activeSelf());
  auto* icon = popup->getComponent<RewardIcon>();
  ASSERT_NE(icon, nullptr);
  // The same constant picks the text and indexes the sprite array, so a reordering of the sprites
  // shows up here. The popup is still inactive at this point.
  icon->setIconSprite(RewardIcon::kLives);
  EXPECT_EQ(icon->text->text, "You got a life!");
  EXPECT_TRUE(icon->icon->texture == icon->sprites[size_t(RewardIcon::kLives)]);
  popup->setActive(true);
  popup->getComponent<RewardWindow>()->closeMenu();
  EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
