// How a riddle ends: RiddleJudge's notifications, payout and sounds, the treasure's fade when lava
// reaches it, the result windows' analytics events, and Next.
#include "riddle_fixture.h"

#include "engine/components/rigidbody.h"
#include "engine/components/sprite_renderer.h"
#include "platform/rate_popup.h"

namespace riddletest {
namespace {

using pv::riddles::TreasurePiece;
using pv::riddles::RiddleJudge;

struct RiddleResultTest : RiddleFixture {
  int wins = 0, overs = 0;
  void listen() {
    gm().onWin.subscribe([this] { ++wins; });
    gm().onGameOver.subscribe([this] { ++overs; });
  }
  pv::SoundBank& bank() { return *pv::SoundBank::Instance.get(); }
};

TEST_F(RiddleResultTest, WinTwicePaysAndNotifiesOnce) {
  openRiddle(1, 3);
  listen();
  const int gems = pv::Economy::gems;
  gm().Win();
  gm().Win();
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(gm().decided());
  EXPECT_EQ(pv::Economy::gems - gems, RiddleJudge::kWinCoins);
  EXPECT_EQ(prefs().getInt("Gems"), pv::Economy::gems);
  EXPECT_EQ(plays(bank().winSound), 1);
  EXPECT_EQ(plays(bank().baby[1]), 1);
  EXPECT_TRUE(winUp());
  EXPECT_EQ(analytics().count("riddle2_pass"), 1);
}

TEST_F(RiddleResultTest, TheFirstResultIsFinal) {
  for (bool winFirst : {true, false}) {
    SCOPED_TRACE(winFirst ? "win first" : "game over first");
    openRiddle(2, 8);  // riddle 3, whose pass also asks for the rate popup
    wins = overs = 0;
    listen();
    engine->audio().clearRecordedPlays();
    analytics().clear();
    auto& rate = static_cast<pv::FakeRatePopup&>(*pv::platform().rate);
    const int rateShows = rate.shows;
    const int gems = pv::Economy::gems;
    if (winFirst) {
      gm().Win();
      gm().GameOver();
    } else {
      gm().GameOver();
      gm().Win();
    }
    frames(90);  // the result card is up
    EXPECT_EQ(wins, winFirst ? 1 : 0);
    EXPECT_EQ(overs, winFirst ? 0 : 1);
    EXPECT_EQ(winUp(), winFirst);
    EXPECT_EQ(overUp(), !winFirst);
    EXPECT_EQ(analytics().events(), std::vector<std::string>{winFirst ? "riddle3_pass" : "riddle3_fail"});
    EXPECT_EQ(rate.shows - rateShows, winFirst ? 1 : 0);
    EXPECT_EQ(pv::Economy::gems - gems, winFirst ? RiddleJudge::kWinCoins : 0);
    EXPECT_EQ(plays(bank().winSound), winFirst ? 1 : 0);
    EXPECT_EQ(plays(bank().gameOver), winFirst ? 0 : 1);
  }
}

TEST_F(RiddleResultTest, ALostRiddleStaysLostWhenACoinStillRollsToTheHero) {
  // Riddle 3 pulled in the wrong order: the lava reaches the treasure first, and a coin that got
  // past it rolls on into the hero afterwards.
  openRiddle(2, 8);
  listen();
  auto& rate = static_cast<pv::FakeRatePopup&>(*pv::platform().rate);
  playPlan(/*wrong=*/true);
  ASSERT_TRUE(gm().decided());
  seconds(6.0);
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(wins, 0);
  EXPECT_EQ(analytics().events(), std::vector<std::string>{"riddle3_fail"});
  EXPECT_EQ(rate.shows, 0);
  EXPECT_TRUE(overUp());
  EXPECT_FALSE(winUp());
}

TEST_F(RiddleResultTest, LavaOnTheTreasureLosesAtOnceAndAllTreasureFades) {
  openRiddle(1, 3);
  frames(30);  // the treasure settles on its pin
  auto pieces = scene().findObjectsOfType<TreasurePiece>();
  ASSERT_GE(pieces.size(), 2u);
  std::vector<pv::ObjectHandle> handles;
  for (auto* c : pieces) handles.push_back(c->object().handle());
  // One lava piece dropped straight onto a coin.
  pv::SceneObject* lava = scene().findWithTag("Enemy");
  ASSERT_NE(lava, nullptr);
  lava->setPosition(pieces[0]->object().position() + pv::Vec2{0.f, 0.47f});
  lava->getComponent<pv::Rigidbody2D>()->setVelocity({0.f, -3.f});
  ASSERT_TRUE(runUntil([this] { return gm().isGameOver; }, 0.5));
  EXPECT_TRUE(overUp());
  EXPECT_FALSE(winUp());
  for (auto* c : pieces) EXPECT_TRUE(c->hiding());
  seconds(0.5);
  for (auto& h : handles) {
    ASSERT_TRUE(h);
    float a = h->getComponent<pv::SpriteRenderer>()->color.a;
    EXPECT_GT(a, 0.2f);
    EXPECT_LT(a, 0.8f);
  }
  seconds(0.6);
  for (auto& h : handles) EXPECT_FALSE(h);
  // The lava goes too, one piece after another.
  seconds(3.0);
  EXPECT_TRUE(scene().findAllWithTag("Enemy").empty());
}

TEST_F(RiddleResultTest, ResultAfterTryAgainInTheSameFramePaysNothing) {
  openRiddle(1, 3);
  gm().GameOver();
  const int gems = pv::Economy::gems;
  engine->audio().clearRecordedPlays();
  windows().tryAgain();
  EXPECT_FALSE(gm().isGameOver);  // reset on the manager of the scene being left
  gm().Win();                     // a coin still rolling into the hero in this frame
  EXPECT_EQ(pv::Economy::gems, gems);
  EXPECT_EQ(plays(bank().winSound), 0);
  frames(2);
  EXPECT_FALSE(gm().isGameOver);  // the new attempt's manager
  gm().Win();
  EXPECT_EQ(pv::Economy::gems - gems, RiddleJudge::kWinCoins);
}

struct ResultEventCase {
  int success, openLevel;
  bool win;
  const char* event;  // nullptr: no pass or fail event
};

class RiddleResultEvents : public RiddleResultTest, public ::testing::WithParamInterface<ResultEventCase> {};

TEST_P(RiddleResultEvents, ReportsTheScheduleEventOncePerLoad) {
  const ResultEventCase c = GetParam();
  openRiddle(c.success, c.openLevel);
  for (int i = 0; i < 2; ++i) c.win ? gm().Win() : gm().GameOver();
  int reported = 0;
  for (const auto& e : analytics().events())
    if (e.find("_pass") != std::string::npos || e.find("_fail") != std::string::npos) ++reported;
  if (c.event) {
    EXPECT_EQ(analytics().count(c.event), 1);
    EXPECT_EQ(reported, 1);
  } else {
    EXPECT_EQ(reported, 0);
  }
  EXPECT_EQ(windows().whichLevel, c.openLevel);
  EXPECT_EQ(static_cast<pv::FakeRatePopup&>(*pv::platform().rate).shows, c.win && c.openLevel == 8 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Schedule, RiddleResultEvents,
                         ::testing::Values(ResultEventCase{0, 0, true, "riddle1_pass"},
                                           ResultEventCase{0, 1, false, "riddle1_fail"},
                                           ResultEventCase{0, 1, true, nullptr},
                                           ResultEventCase{0, 0, false, nullptr},
                                           ResultEventCase{2, 8, true, "riddle3_pass"},
                                           ResultEventCase{11, 82, false, "riddle12_fail"},
                                           ResultEventCase{4, 20, true, nullptr}));

TEST_F(RiddleResultTest, NextWithNoLevelOpenedStoresLevelOneAndReportsItTwice) {
  openRiddle(0, 0);
  // A new player's first riddle opens under the intro, which the player leafs through first.
  ASSERT_TRUE(click("showNwxtImage"));
  ASSERT_TRUE(click("CloseImage"));
  gm().Win();
  analytics().clear();
  ASSERT_TRUE(clickWhenReady("Next")) << "once the result card has popped in";
  EXPECT_EQ(prefs().getInt("success"), 1);
  EXPECT_EQ(prefs().getInt("OpenLevel"), 1);
  EXPECT_EQ(analytics().count("playing level 1"), 2);
  EXPECT_EQ(plays(bank().coins_rec), 1);
  EXPECT_NE(pv::findForClick(scene(), "CanvasLoading/Loading"), nullptr);  // the loading overlay is up
  frames(2);
  EXPECT_EQ(gameLoads, 1);
  EXPECT_EQ(scene().name(), "game");
}

TEST_F(RiddleResultTest, NextAfterALaterRiddleNamesItsLevel) {
  openRiddle(4, 19);
  gm().Win();
  analytics().clear();
  windows().next();
  EXPECT_EQ(prefs().getInt("success"), 5);
  EXPECT_EQ(prefs().getInt("OpenLevel"), 19);
  EXPECT_EQ(analytics().events(), (std::vector<std::string>{"playing level 19", "playing level 19"}));
}

}  // namespace
}  // namespace riddletest
