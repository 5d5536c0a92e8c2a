// The moves between scenes, through the real scene data: the level-complete window's bonus
// buttons to the steal and attack scenes, the village button to the village or the interior design,
// every placeholder scene's way back to the map, and the back key of a level.
#include "flow_fixture.h"

#include "economy/economy.h"
#include "engine/ui/ui_text.h"

namespace flowtest {
namespace {

using pv::LevelState;

// The draw is forced through winWithDraw, so each row reaches its outcome without luck. The
// window's outcome is asserted before the click, which keeps a wrong draw from being mistaken for
// a wrong button.
TEST_F(FlowFixture, BonusButtonsOfTheLevelCompleteWindowLoadTheRivalScenes) {
  struct Case {
    int draw;
    pv::LevelCompleteWindow::Bonus bonus;
    const char* button;
    int buildIndex;
  };
  // Draws 54 and 55 pin the edge between the two outcomes: 54 must still come out as Attack and 55
  // as Steal.
  const Case cases[] = {
      {10, pv::LevelCompleteWindow::Bonus::Attack, "GoToAttack", popvale::kSceneAttack},
      {54, pv::LevelCompleteWindow::Bonus::Attack, "GoToSteal", popvale::kSceneSteal},  // an attack offers a raid too
      {55, pv::LevelCompleteWindow::Bonus::Steal, "GoToSteal", popvale::kSceneSteal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button + std::string(" after draw ") + std::to_string(c.draw));
    pv::LevelCompleteWindow::resetForTests();
    ASSERT_TRUE(playLevelOne());
    pv::LevelCompleteWindow* window = winWithDraw(c.draw);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->outcome(), c.bonus);
    ASSERT_TRUE(click(std::string("MenuComplete/") + c.button));
    // The click only asks for the load, so the overlay has to be up at once; the new scene is
    // looked for one frame later.
    EXPECT_TRUE(loadingShown()) << "the overlay covers the load";
    frames(1);
    EXPECT_EQ(scene().buildIndex(), c.buildIndex);
    EXPECT_TRUE(shown("GoToMap"));
  }
}

TEST_F(FlowFixture, LevelCompleteWindowPaysOnceWhetherLeftEarlyOrLate) {
  for (bool waitForTheCount : {false, true}) {
    SCOPED_TRACE(waitForTheCount ? "left after the count-up" : "left as it opened");
    // countGames is static and outlives the scene. Left at 1 by the first pass, it could end the
    // second pass's wait before the new window has opened.
    pv::LevelCompleteWindow::resetForTests();
    ASSERT_TRUE(playLevelOne());
    // Both totals are read before the win, because the checks below are on what the window adds to
    // them.
    const int coins = pv::Economy::gems, stars = pv::Economy::stars;
    pv::LevelController::inst->stars = 2;
    pv::LevelStateMachine::requestStatus(LevelState::WinMenu);
    ASSERT_TRUE(runUntil([] { return pv::LevelCompleteWindow::countGames == 1; }));
    auto* window = scene().findObjectOfType<pv::LevelCompleteWindow>(true);
    ASSERT_NE(window, nullptr);
    if (waitForTheCount) {
      ASSERT_TRUE(runUntil([window] { return window->paid(); }));
    } else {
      // This pass is meaningful only while the count-up still runs, so the window must not have
      // paid yet.
      ASSERT_FALSE(window->paid());
    }
    ASSERT_TRUE(click("SpinSplashOn"));
    ASSERT_TRUE(clickWhenReady("SpinSplash/GoToMap")) << "the splash pops in from nothing";
    frames(1);
    ASSERT_EQ(sceneName(), "map");
    // Two stars are worth 80000 coins. The exact sum catches both faults: a lost payment leaves
    // the coins unchanged, a double one adds 160000.
    EXPECT_EQ(pv::Economy::gems, coins + 80000);
    EXPECT_EQ(pv::Economy::stars, stars + 2);
    EXPECT_EQ(engine->prefs().getInt("Gems"), coins + 80000) << "stored too";
  }
}

// The rows pin one rule: the design scene opens when the village value is at least 1 and the room
// index is below the number of rooms. With 3 rooms, index 2 still opens it, but index 3 goes back
// to the village, as does 0 of 0.
TEST_F(FlowFixture, VillageButtonOpensTheVillageOrTheInteriorDesign) {
  struct Case {
    const char* what;
    int villageDone;  // -1: "Village_Complated" never written
    int designIndex, designScenes;
    const char* scene;
    const char* event;
  };
  const Case cases[] = {
      {"fresh install", -1, 0, 0, "Level_1", "open_buildings"},
      {"village being built", 0, 0, 3, "Level_1", "open_buildings"},
      {"village done, rooms to decorate", 1, 0, 3, "Level_Design", "open_design"},
      {"village done, last room left", 2, 2, 3, "Level_Design", "open_design"},
      {"village done, every room decorated", 1, 3, 3, "Level_1", "open_buildings"},
      {"rooms listed but the village unfinished", -1, 0, 3, "Level_1", "open_buildings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pv::PrefStore& prefs = engine->prefs();
    // The same preferences serve all the rows, so the key is deleted first; otherwise the last
    // row, which needs it unwritten, would inherit the 1 of the row before.
    prefs.deleteKey("Village_Complated");
    if (c.villageDone >= 0) prefs.setInt("Village_Complated", c.villageDone);
    prefs.setInt("Index_Design_Level", c.designIndex);
    prefs.setInt("MaxAmountDesignScenes", c.designScenes);
    load("map");
    // Events reported while the map loads are dropped here, since the whole list is compared below
    // and must hold the click's event alone.
    analytics->clear();
    ASSERT_TRUE(click("ShowBuildings"));
    EXPECT_EQ(analytics->events(), std::vector<std::string>{c.event});
    frames(1);
    EXPECT_EQ(sceneName(), c.scene);
  }
}

TEST_F(FlowFixture, EveryPlaceholderSceneGoesBackToTheMapBehindTheLoadingOverlay) {
  for (int index : {popvale::kSceneVillage, popvale::kSceneDesign, popvale::kSceneSteal, popvale::kSceneAttack}) {
    SCOPED_TRACE(index);
    engine->loadScene(index);
    frames(2);
    ASSERT_EQ(scene().buildIndex(), index);
    EXPECT_FALSE(scene().findAny("Title")->getComponent<pv::UIText>()->text.empty());
    // The scene brings the run's economy along, and its coin counter follows it.
    ASSERT_TRUE(pv::Economy::Instance);
    // The index becomes the last digit, giving each scene its own amount: index 4 sets 12344,
    // shown as "12,344". The expected text is built by joining strings, so this holds only for
    // indices of one digit.
    pv::Economy::Instance->setGems(12340 + index);
    frames(1);
    EXPECT_EQ(scene().findAny("Gems")->getComponent<pv::UIText>()->text, "12,34" + std::to_string(index));
    EXPECT_NE(scene().findAny("Music"), nullptr);
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(click("GoToMap"));
    EXPECT_TRUE(loadingShown());
    frames(1);
    EXPECT_EQ(sceneName(), "map");
  }
}

// No popup is opened first, so the key acts on the level itself. Two frames leave room for the key
// to be handled and for the load it asks for.
TEST_F(FlowFixture, BackKeyLeavesTheLevelForTheMap) {
  ASSERT_TRUE(playLevelOne());
  engine->input().key("Escape");
  frames(2);
  EXPECT_EQ(sceneName(), "map");
}

}  // namespace
}  // namespace flowtest
