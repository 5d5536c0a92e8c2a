// The level's own ways out of play, in the real "game" scene: the pause button swapping the boost
// buttons for the pause screen and back, the back key's popup closers, and the out-of-moves offer's
// rewarded video, which continues the level only when watched to the end.
#include "flow_fixture.h"

#include "economy/economy.h"
#include "level/level_record.h"
#include "services/rewarded_video.h"
#include "ui/menus/pause_manager.h"
#include "ui/menus/popup_actions.h"

namespace flowtest {
namespace {

using pv::LevelState;

TEST_F(FlowFixture, PauseScreenStandsInForTheBoostButtonsUntilItCloses) {
  // Resume, and the popup's own close button: either way the boosts come back.
  for (const char* close : {"MenuPause/Resume", "MenuPause/CloseMenu"}) {
    SCOPED_TRACE(close);
    ASSERT_TRUE(playLevelOne());
    ASSERT_TRUE(shown("Boosts"));
    ASSERT_TRUE(click("Pause"));
    EXPECT_EQ(status(), LevelState::Pause);
    EXPECT_TRUE(shown("MenuPause"));
    EXPECT_FALSE(shown("Boosts"));
    ASSERT_TRUE(click(close));
    EXPECT_FALSE(shown("MenuPause"));
    EXPECT_TRUE(shown("Boosts"));
    EXPECT_TRUE(runUntil([this] { return status() == LevelState::Playing; }, 3.0));
  }
  // Leaving for the map from the pause screen tears it down without trouble.
  ASSERT_TRUE(click("Pause"));
  ASSERT_TRUE(click("MenuPause/GoToMap"));
  EXPECT_TRUE(runUntil([this] { return sceneName() == "map"; }, 3.0));
}

TEST_F(FlowFixture, BackKeyClosersSitOnThePopupsOnlyLookedAt) {
  ASSERT_TRUE(playLevelOne());
  for (const char* name : {"MenuPause", "MenuSettings", "MenuCurrencyShop", "MenuLifeShop", "MenuPurchased"}) {
    SCOPED_TRACE(name);
    pv::SceneObject* popup = scene().findAny(name);
    ASSERT_NE(popup, nullptr);
    auto* back = popup->getComponent<pv::BackButton>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->manager.get(), popup->getComponent<pv::PopupActions>());
  }
  // Declining the offer is a choice the player makes with its buttons, not with the back key.
  EXPECT_EQ(scene().findAny("PreFailedBanner")->getComponent<pv::BackButton>(), nullptr);
}

TEST_F(FlowFixture, OfferVideoGivesTenMovesOnlyWhenWatchedToTheEnd) {
  ASSERT_TRUE(playLevelOne());
  pv::LevelRecord::limitAmount(0.f);
  pv::LevelStateMachine::requestStatus(LevelState::OutOfMoves);
  ASSERT_TRUE(runUntil([this] { return status() == LevelState::PreFailed; }));
  ASSERT_TRUE(shown("PreFailedBanner"));
  const int coins = pv::Economy::gems;

  ads->rewardedWatched = false;
  ASSERT_TRUE(click("PreFailedBanner/ShowRewardedAds"));
  frames(1);
  EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), 0.f);
  EXPECT_EQ(status(), LevelState::PreFailed);
  EXPECT_TRUE(shown("PreFailedBanner")) << "a skipped video leaves the offer open";
  EXPECT_EQ(analytics->count("level 1 no rewarded"), 1);

  ads->rewardedWatched = true;
  ASSERT_TRUE(click("PreFailedBanner/ShowRewardedAds"));
  EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), 10.f);
  EXPECT_EQ(pv::Economy::gems, coins) << "the video costs no coins";
  EXPECT_FALSE(shown("PreFailedBanner"));
  EXPECT_EQ(analytics->count("level 1 rewarded showed"), 1);
  EXPECT_TRUE(runUntil([this] { return status() == LevelState::Playing; }, 3.0));
}

TEST_F(FlowFixture, OutOfMovesDeclinedWithNoLivesLeftEndsAtTheLifeShop) {
  ASSERT_TRUE(playLevelOne());
  pv::Economy::lives = 1;
  pv::LevelRecord::limitAmount(0.f);
  pv::LevelStateMachine::requestStatus(LevelState::OutOfMoves);
  ASSERT_TRUE(runUntil([this] { return status() == LevelState::PreFailed; }));
  ASSERT_TRUE(click("PreFailedBanner/GiveUp"));
  EXPECT_TRUE(shown("MenuGameOver"));
  EXPECT_EQ(pv::Economy::lives, 0) << "the game over took the last life";
  ASSERT_TRUE(click("MenuGameOver/RestartLevel"));
  frames(1);
  EXPECT_EQ(sceneName(), "game") << "no restart without a life";
  EXPECT_TRUE(shown("MenuLifeShop"));
}

}  // namespace
}  // namespace flowtest
