// The riddle scene as it loads and plays: which variant stays, the intro before the first riddle,
// every shipped variant won by its solution and lost by its wrong order through the real
// physics, a retry, and a broken layouts file.
#include <fstream>

#include "riddle_fixture.h"

#include "bot/autoplay.h"

namespace riddletest {
namespace {

using pv::riddles::RiddleVariantLevel;

// {stored "success", the 0-based riddle kept}
class RiddleVariantSelection : public RiddleFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(RiddleVariantSelection, OnlyTheVariantOfSuccessStays) {
  const auto [stored, success] = GetParam();
  openRiddle(stored);
  auto variants = scene().findObjectsOfType<RiddleVariantLevel>(true);
  ASSERT_EQ(variants.size(), 1u);
  EXPECT_EQ(variants[0]->riddleNumber, success);
  EXPECT_EQ(variants[0]->object().name(), "Riddle" + std::to_string(success + 1));
  EXPECT_EQ(windows().currentLevelSuccess, success + 1);
  // The dropped variants left nothing in the physics world: one hero, one spawner's treasure.
  EXPECT_EQ(scene().findAllWithTag("Player").size(), 1u);
  EXPECT_EQ(scene().findObjectsOfType<pv::riddles::ObjectSpawner>().size(), 1u);
  EXPECT_GT(scene().findObjectsOfType<pv::riddles::TreasurePiece>().size(), 0u);
  pv::SceneObject* title = scene().findAny("HUD/House/RiddleTitle/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getComponent<pv::UIText>()->text, "Riddle " + std::to_string(success + 1));
}

// Past the last riddle (or a damaged store) the nearest riddle stays rather than an empty cave.
INSTANTIATE_TEST_SUITE_P(Success, RiddleVariantSelection,
                         ::testing::Values(std::pair{0, 0}, std::pair{5, 5}, std::pair{11, 11}, std::pair{12, 11},
                                           std::pair{-3, 0}));

TEST_F(RiddleFixture, IntroOverlayComesOnlyBeforeTheFirstRiddle) {
  openRiddle(0);
  ASSERT_NE(find("InitialSceneImage"), nullptr);
  EXPECT_FALSE(find("HUD"));  // hidden behind the intro
  ASSERT_TRUE(click("showNwxtImage"));
  ASSERT_TRUE(click("CloseImage"));
  EXPECT_EQ(find("InitialSceneImage"), nullptr);
  EXPECT_NE(find("HUD"), nullptr);
  EXPECT_EQ(analytics().count("tutorial_screen_2"), 1);
  EXPECT_EQ(analytics().count("riddle1"), 1);

  openRiddle(1);
  EXPECT_EQ(scene().findAny("InitialSceneImage"), nullptr);
  EXPECT_NE(find("HUD"), nullptr);
}

// Every shipped variant, through the real physics: the designer's solution wins, the wrong order
// loses. The treasure falls at random each attempt, so each is played from three random sources: a
// puzzle that a lucky heap decides is not fair.
class RiddlePlans : public RiddleFixture, public ::testing::WithParamInterface<std::tuple<int, bool, int>> {};

TEST_P(RiddlePlans, SolutionWinsAndWrongLoses) {
  const auto [riddle, wrong, seed] = GetParam();
  start(testenv::shippedAssets(), std::uint64_t(seed));
  openRiddle(riddle - 1, pv::riddles::levelOfRiddle(riddle));
  if (auto* intro = scene().findObjectOfType<pv::InitialSceneImage>()) intro->closeImage();
  const int gemsBefore = pv::Economy::gems;
  pv::RiddleBot& bot = playPlan(wrong);
  ASSERT_TRUE(bot.finished()) << "riddle " << riddle << " was not decided";
  EXPECT_GT(bot.pulls(), 0);
  ASSERT_TRUE(gm().isGameOver);
  EXPECT_EQ(bot.won(), !wrong) << "riddle " << riddle;
  EXPECT_EQ(winUp(), !wrong);
  EXPECT_EQ(overUp(), wrong);
  EXPECT_EQ(pv::Economy::gems - gemsBefore, wrong ? 0 : pv::riddles::RiddleJudge::kWinCoins);
}

INSTANTIATE_TEST_SUITE_P(Shipped, RiddlePlans,
                         ::testing::Combine(::testing::Range(1, 13), ::testing::Bool(), ::testing::Values(11, 29, 47)),
                         [](const auto& info) {
                           return "Riddle" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "Wrong" : "Solution") + "Seed" +
                                  std::to_string(std::get<2>(info.param));
                         });

TEST_F(RiddleFixture, AutoplayStepClosesTheIntroAndPlaysTheFirstRiddleToItsWin) {
  prefs().setInt("success", 0);
  engine->loadScene("riddle");  // still pending: the step waits for the scene
  pv::Autoplay autoplay;
  std::string why;
  ASSERT_TRUE(autoplay.start(*engine, why)) << why;
  for (int n = 0; autoplay.running(*engine) && n < 60 * 15; ++n) engine->frame();
  EXPECT_FALSE(autoplay.running(*engine));
  EXPECT_EQ(analytics().count("riddle1"), 1);  // the intro was closed through its action
  EXPECT_EQ(scene().findAny("InitialSceneImage")->activeSelf(), false);
  ASSERT_TRUE(gm().isGameOver);
  EXPECT_TRUE(winUp());
  EXPECT_EQ(analytics().count("riddle1_pass"), 1);

  // Once another scene is on its way, the riddle side no longer applies.
  engine->loadScene("game");
  EXPECT_FALSE(pv::RiddleAutoplay::applies(*engine));
}

TEST_F(RiddleFixture, TryAgainRebuildsTheSameVariantWithAFreshStart) {
  openRiddle(1, 3);
  pv::riddles::RiddleJudge* first = &gm();
  ASSERT_FALSE(playPlan(true).won());
  ASSERT_TRUE(overUp());
  EXPECT_EQ(analytics().count("riddle2_fail"), 1);

  ASSERT_TRUE(clickWhenReady("TryAgain")) << "once the result card has popped in";
  frames(2);
  EXPECT_EQ(scene().name(), "riddle");
  EXPECT_EQ(prefs().getInt("success"), 1);
  auto variants = scene().findObjectsOfType<RiddleVariantLevel>(true);
  ASSERT_EQ(variants.size(), 1u);
  EXPECT_EQ(variants[0]->riddleNumber, 1);
  ASSERT_TRUE(pv::riddles::RiddleJudge::Instance);
  EXPECT_NE(&gm(), first);
  EXPECT_FALSE(gm().isGameOver);
  EXPECT_FALSE(overUp());
  EXPECT_NE(find("PinLava"), nullptr);

  // The new attempt reports its own result once more.
  ASSERT_TRUE(playPlan(false).won());
  EXPECT_EQ(analytics().count("riddle2_pass"), 1);
}

TEST_F(RiddleFixture, BrokenLayoutsFileStillGivesAWinnableRiddle) {
  fs::path dir = testenv::makeTempAssets("riddle-broken");
  fs::create_directories(dir / "data" / "riddles");
  std::ofstream(dir / "data" / "riddles" / "2.json") << "{\"riddle\": 2, \"pins\": 7, ";
  start(dir.string());
  openRiddle(1, 3);
  ASSERT_EQ(scene().findObjectsOfType<RiddleVariantLevel>(true).size(), 1u);
  EXPECT_TRUE(playPlan(false).won());
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace riddletest
