// The level-complete window in the real "game" scene: payout table, the count-up and its final
// line, the star reveal with its sounds, the bonus roll of every third window, and the wheel splash.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/economy.h"
#include "engine/core/random.h"
#include "engine/store/pref_store.h"
#include "ui/channels/event_channels.h"
#include "ui/windows/loading_overlay.h"
#include "windows_fixture.h"

using namespace pv;
using wintest::WindowsFixture;

namespace {

using LevelCompleteWindowTest = WindowsFixture;

// Each star is worth 40,000 coins and one star in the economy, with a floor of one: a win with 0
// stars still pays 40,000 and adds 1.
TEST_F(LevelCompleteWindowTest, PaysByTheStarTableAndShowsTheFinalLine) {
  struct Case {
    int stars, score, addStars, coins;
    const char* line;
  };
  const Case cases[] = {
      {3, 4321, 3, 120000, "Score: 4321 Coins: 120,000"},
      {2, 12345, 2, 80000, "Score: 12345 Coins: 80,000"},
      {1, 700, 1, 40000, "Score: 700 Coins: 40,000"},
      {0, 0, 1, 40000, "Score: 0 Coins: 40,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(winLevel(c.stars, c.score));
    // Totals are read once the window is open but before it pays, so the checks compare
    // differences and earlier cases do not matter.
    const int gems = Economy::gems, stars = Economy::stars;
    // The limit has to outlast the longest count: 12345 climbs through 24 steps of 500, up to
    // 12000, before the final line.
    ASSERT_TRUE(runUntil([this] { return complete().paid(); }, 20.0));
    EXPECT_EQ(Economy::gems - gems, c.coins);
    EXPECT_EQ(Economy::stars - stars, c.addStars);
    EXPECT_EQ(scoreText(), c.line);
    // The payout reaches the store, so it survives the next launch.
    EXPECT_EQ(engine->prefs().getInt("Gems"), Economy::gems);
    // Extra time after the payout gives a second payment the chance to show itself.
    seconds(1.0);
    EXPECT_EQ(Economy::gems - gems, c.coins) << "paid once";
  }
}

TEST_F(LevelCompleteWindowTest, AWindowLeftByASceneLoadMidCountIsPaidOnceAllTheSame) {
  // The back key, or the next level of a bot run, loads a scene while the count-up runs: the scene
  // is torn down, its economy perhaps before the window. The reward still arrives, once.
  for (const char* next : {"map", "game"}) {
    SCOPED_TRACE(next);
    // A score of 60000 needs about 120 steps of 500, which leaves plenty of count-up for the scene
    // load to interrupt.
    ASSERT_TRUE(winLevel(2, 60000));
    const int gems = Economy::gems, stars = Economy::stars;
    // Waits until the label has moved off "0", so the load below falls within the count and not
    // before it.
    ASSERT_TRUE(runUntil([this] { return LevelCompleteWindow::countGames > 0 && scoreText() != "0"; }, 5.0));
    ASSERT_FALSE(complete().paid());
    engine->loadScene(next);
    frames(3);
    EXPECT_EQ(Economy::gems, gems + 80000);
    EXPECT_EQ(Economy::stars, stars + 2);
    EXPECT_EQ(engine->prefs().getInt("Gems"), gems + 80000);
    // The owed entry must be gone once the reward is in the store; if it stayed, the debt would
    // still be on record after being paid.
    EXPECT_FALSE(engine->prefs().has("LevelRewardOwed"));
    // Clears the window's static state, so the next pass waits for its own count and not for a
    // leftover countGames.
    LevelCompleteWindow::resetForTests();
  }
}

// With 1734 the steps stop at 1500, since 2000 would pass the score, and the final line replaces
// the label.
TEST_F(LevelCompleteWindowTest, CountsUpInStepsOfFiveHundredBeforeTheFinalLine) {
  ASSERT_TRUE(winLevel(2, 1734));
  std::vector<std::string> seen;
  ASSERT_TRUE(runUntil(
      [&] {
        std::string t = scoreText();
        // Polling sees the same text many times, so only changes are recorded.
        if (seen.empty() || seen.back() != t) seen.push_back(t);
        return complete().paid();
      },
      20.0));
  const std::vector<std::string> expected = {"0", "500", "1000", "1500", "Score: 1734 Coins: 80,000"};
  // The label reads "0" from the layout before the count starts, so the first entry may repeat it.
  ASSERT_GE(seen.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(seen.end() - long(expected.size()), seen.end()), expected);
}

TEST_F(LevelCompleteWindowTest, RevealsOneStarPerHalfSecondWithAHitEach) {
  for (int stars : {0, 1, 3}) {
    SCOPED_TRACE(stars);
    ASSERT_TRUE(winLevel(stars, 100));
    EXPECT_EQ(activeStars(), 0) << "the stars are hidden as the window opens";
    engine->audio().clearRecordedPlays();
    // Three stars at half a second each need 1.5 seconds; the rest of the time would expose a star
    // or sound too many.
    seconds(3.0);
    EXPECT_EQ(activeStars(), stars);
    EXPECT_EQ(plays("hit"), stars);
  }
}

TEST_F(LevelCompleteWindowTest, EveryThirdWindowOfTheRunRollsABonus) {
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    // Events are cleared per window because has() demands exactly one match; earlier windows would
    // otherwise add to the count.
    analytics().clear();
    ASSERT_TRUE(winLevel(1, 0));
    ASSERT_TRUE(runUntil([this] { return complete().paid(); }, 5.0));
    EXPECT_EQ(LevelCompleteWindow::countGames, i);
    const auto& ev = analytics().events();
    auto has = [&](const char* e) { return std::count(ev.begin(), ev.end(), e) == 1; };
    if (i % 3 != 0) {
      EXPECT_TRUE(has("bubble_got_reward"));
      EXPECT_EQ(complete().outcome(), LevelCompleteWindow::Bonus::Reward);
    } else {
      // The roll is not seeded here, so the test accepts whichever of the three bonuses comes up.
      EXPECT_TRUE(has("bubble_got_shield") || has("bubble_got_attack") || has("bubble_got_steal"));
      EXPECT_NE(complete().outcome(), LevelCompleteWindow::Bonus::Reward);
    }
    // The bonus objects follow the outcome; the usual reward button never shows.
    const auto o = complete().outcome();
    // The objects overlap between outcomes: Attack shows both the attack and steal buttons, Steal
    // only the steal button, and Shield the reward button together with the banner.
    EXPECT_FALSE(complete().rewardButtonUsual->activeSelf());
    EXPECT_EQ(complete().rewardButton->activeSelf(), o == LevelCompleteWindow::Bonus::Reward || o == LevelCompleteWindow::Bonus::Shield);
    EXPECT_EQ(complete().attackButton->activeSelf(), o == LevelCompleteWindow::Bonus::Attack);
    EXPECT_EQ(complete().stealButton->activeSelf(), o == LevelCompleteWindow::Bonus::Attack || o == LevelCompleteWindow::Bonus::Steal);
    EXPECT_EQ(complete().rewardBanner->activeSelf(), o == LevelCompleteWindow::Bonus::Shield);
  }
}

// Draws run from 0 to 100, 101 values in all: 0 to 9 is Shield (10), 10 to 54 Attack (45), 55 to
// 100 Steal (46). The cases sit on both sides of each border.
TEST_F(LevelCompleteWindowTest, TheDrawSplitsTenFortyFiveFortySix) {
  const std::pair<int, LevelCompleteWindow::Bonus> cases[] = {
      {0, LevelCompleteWindow::Bonus::Shield},  {9, LevelCompleteWindow::Bonus::Shield},  {10, LevelCompleteWindow::Bonus::Attack},
      {54, LevelCompleteWindow::Bonus::Attack}, {55, LevelCompleteWindow::Bonus::Steal}, {100, LevelCompleteWindow::Bonus::Steal}};
  for (auto [r, b] : cases) EXPECT_EQ(LevelCompleteWindow::outcomeOf(r), b) << r;
}

TEST_F(LevelCompleteWindowTest, TheShieldBonusAddsOneShieldAtOnce) {
  ASSERT_TRUE(winLevel(1, 0));
  // The window's own run has to finish first, or it would change the counter and the outcome set
  // up below.
  ASSERT_TRUE(runUntil([this] { return complete().paid(); }, 5.0));
  // A seed whose first draw lands in the shield band.
  uint64_t seed = 1;
  while (Random(seed).range(0, 101) > 9) ++seed;
  // Two windows counted makes the next one the third, which is the one that rolls.
  LevelCompleteWindow::countGames = 2;
  const int shields = Economy::shields;
  analytics().clear();
  // Seeded right before the call, since a draw in between would use up the shield value.
  rng().seed(seed);
  complete().onAnimationFinished();
  EXPECT_EQ(complete().outcome(), LevelCompleteWindow::Bonus::Shield);
  // Shields stop at three: 2 becomes 3, while 3 stays 3.
  EXPECT_EQ(Economy::shields, shields <= 2 ? shields + 1 : shields);
  EXPECT_EQ(analytics().count("bubble_got_shield"), 1);
}

TEST_F(LevelCompleteWindowTest, WheelSplashInvitesOrGoesToTheMapBehindTheLoadingOverlay) {
  auto& channel = eventChannels().showWheelOfFortuneEvent;
  std::vector<bool> raised;
  Subscription<bool> sub(channel.onEventRaised, [&](bool v) { raised.push_back(v); });

  ASSERT_TRUE(winLevel(3, 0));
  SceneObject* loading = loadingOverlayOf(scene());
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->activeSelf());

  // With hasSpinned at 0 the splash opens, the channel gets true and no scene is requested; with 2
  // the splash stays shut, the channel gets false and the map is requested.
  engine->prefs().setInt("hasSpinned", 0);
  complete().spinSplashOn(&channel);
  EXPECT_TRUE(complete().spinSplash->activeSelf());
  EXPECT_EQ(raised, std::vector<bool>{true});
  EXPECT_TRUE(engine->pendingScene().empty());
  complete().spinSplashOff();
  EXPECT_FALSE(complete().spinSplash->activeSelf());

  engine->prefs().setInt("hasSpinned", 2);
  complete().spinSplashOn(&channel);
  EXPECT_FALSE(complete().spinSplash->activeSelf());
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
  EXPECT_TRUE(loading->activeSelf()) << "the loading overlay shows on the load request";
  // The load is only pending here, so the old scene and the loading pointer are still valid; the
  // frames below carry out the switch, after which that pointer must not be used.
  EXPECT_EQ(engine->pendingScene(), "map");
  frames(2);
  EXPECT_NE(scene().findAny("CongratulationsMenu"), nullptr) << "the map is loaded";
}

}  // namespace
