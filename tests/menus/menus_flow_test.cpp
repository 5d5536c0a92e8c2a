// The popups driven through the real map and level scenes: the level-start popup, the out-of-moves
// offer and the game-over menu, pause, the life refill and the sound switch.
#include "menus_fixture.h"

#include "economy/economy_keys.h"
#include "engine/ui/ui_text.h"
#include "platform/analytics_fake.h"
#include "scenes/riddle_scene.h"
#include "ui/menus/menu_economy.h"
#include "ui/menus/popup_actions.h"

namespace menustest {
namespace {

using pv::LevelState;
using pv::Economy;

TEST_F(MenusFixture, MarkerOpensTheLevelStartPopupAndPlayStartsTheLevel) {
  load("map");
  ASSERT_TRUE(click("Marker1"));
  // The tap moves the state to PlayMenu while the map stays loaded. The scene changes only after
  // Play.
  EXPECT_EQ(status(), LevelState::PlayMenu);
  EXPECT_TRUE(shown("MenuPlay"));
  EXPECT_EQ(sceneName(), "map");  // the map's own fallback did not start the level at once
  ASSERT_TRUE(click("MenuPlay/Play"));
  ASSERT_TRUE(runUntil([this] { return sceneName() == "game"; }));
  EXPECT_TRUE(runUntil([this] { return status() == LevelState::Playing; }));
}

TEST_F(MenusFixture, LevelStartPopupWithoutLivesOpensTheLifeShop) {
  load("map");
  ASSERT_TRUE(click("Marker1"));
  // The lives are taken away after the popup has opened, so the check that matters is the one made
  // when Play is pressed.
  Economy::lives = 0;
  ASSERT_TRUE(click("MenuPlay/Play"));
  // A few frames give a wrongly started level time to replace the map before the scene is checked.
  frames(3);
  EXPECT_EQ(sceneName(), "map");
  EXPECT_TRUE(shown("MenuLifeShop"));
}

TEST_F(MenusFixture, OutOfMovesOfferPaysOnlyWithEnoughCoins) {
  struct Case {
    int coinsShort;  // coins below the price
    bool pays;
  };
  // The pair sits on either side of the boundary: exactly the price is enough, one coin less is
  // not. Each case starts level one again, since paying changes the level's state.
  for (Case c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.coinsShort);
    ASSERT_TRUE(playLevelOne());
    ASSERT_TRUE(runOutOfMoves());
    ASSERT_TRUE(shown("PreFailedBanner"));
    const int cost = settings().failedCost;
    // With the price as the balance, a purchase leaves 0. In the other case the balance is the
    // price minus 1 and must stay so.
    pv::menuEconomy(scene()).setGems(cost - c.coinsShort);
    ASSERT_TRUE(click("PreFailedBanner/Play"));
    if (c.pays) {
      EXPECT_EQ(Economy::gems, 0);
      // runOutOfMoves() set the limit to 0, so after paying it equals the extra moves alone.
      EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), float(settings().extraFailedMoves));
      // Play does not resume at once: the closed popup leaves a short WaitAfterClose state that
      // turns into Playing.
      EXPECT_EQ(status(), LevelState::WaitAfterClose);
      EXPECT_FALSE(shown("PreFailedBanner"));
      EXPECT_TRUE(runUntil([this] { return status() == LevelState::Playing; }, 3.0));
    } else {
      EXPECT_EQ(Economy::gems, cost - 1);
      EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), 0.f);
      // A refusal keeps the offer pending and opens the coin shop, so the player can still
      // continue after buying coins.
      EXPECT_EQ(status(), LevelState::PreFailed);
      EXPECT_TRUE(shown("MenuCurrencyShop"));
    }
  }
}

TEST_F(MenusFixture, DecliningTheOfferEndsInGameOverAndTakesALife) {
  ASSERT_TRUE(playLevelOne());
  // Read once the level is running, so the difference at the end is the single life lost by giving
  // up.
  const int lives = Economy::lives;
  const int coins = Economy::gems;
  ASSERT_TRUE(runOutOfMoves());
  ASSERT_TRUE(click("PreFailedBanner/GiveUp"));
  EXPECT_EQ(status(), LevelState::GameOver);
  EXPECT_TRUE(shown("MenuGameOver"));
  // Declining must also close the offer, otherwise it would remain shown together with the
  // game-over menu.
  EXPECT_FALSE(shown("PreFailedBanner"));
  EXPECT_EQ(Economy::lives, lives - 1);
  EXPECT_EQ(Economy::gems, coins);
  ASSERT_TRUE(click("MenuGameOver/GoToMap"));
  EXPECT_TRUE(runUntil([this] { return sceneName() == "map"; }));
}

TEST_F(MenusFixture, RewardedContinueAddsTenMovesWithoutCharging) {
  ASSERT_TRUE(playLevelOne());
  ASSERT_TRUE(runOutOfMoves());
  const int coins = Economy::gems;
  // The hook is filled in by the level's menus, so the test makes sure of it before calling.
  ASSERT_TRUE(pv::adsLinks().goOnFailed.installed());
  pv::adsLinks().goOnFailed();
  // The limit was 0, so the reward alone accounts for the ten moves. It is a separate amount from
  // the paid extraFailedMoves.
  EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), 10.f);
  EXPECT_EQ(Economy::gems, coins);
  EXPECT_FALSE(shown("PreFailedBanner"));
  EXPECT_TRUE(runUntil([this] { return status() == LevelState::Playing; }, 3.0));
}

TEST_F(MenusFixture, BoughtBoostConfirmationShowsTheBoostsEntry) {
  ASSERT_TRUE(playLevelOne());
  ASSERT_TRUE(pv::menuLinks().showPurchased.installed());
  pv::menuLinks().showPurchased(pv::BoostType::AimBoost);
  ASSERT_TRUE(shown("MenuPurchased"));
  // The caption shows that the popup picked the entry for the boost passed in, not just that it
  // opened.
  EXPECT_EQ(scene().findAny("MenuPurchased/Panel/Caption")->getComponent<pv::UIText>()->text, "Long aim");
  ASSERT_TRUE(click("MenuPurchased/Next"));
  EXPECT_FALSE(shown("MenuPurchased"));
  // On the map the hooks answer through the map's manager, which has no offer to continue.
  load("map");
  frames(1);
  // The hook is still callable on the map but must change neither the moves nor the state, so the
  // value before the call is kept for comparison.
  const float moves = pv::LevelRecord::limitAmount();
  pv::adsLinks().goOnFailed();
  EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), moves);
  EXPECT_EQ(status(), LevelState::Map);
}

TEST_F(MenusFixture, PauseAndResume) {
  ASSERT_TRUE(playLevelOne());
  ASSERT_TRUE(click("Pause"));
  EXPECT_EQ(status(), LevelState::Pause);
  EXPECT_TRUE(shown("MenuPause"));
  ASSERT_TRUE(click("MenuPause/Resume"));
  EXPECT_FALSE(shown("MenuPause"));
  // Resuming goes through the same short wait as closing a paid offer before play continues.
  EXPECT_EQ(status(), LevelState::WaitAfterClose);
  EXPECT_TRUE(runUntil([this] { return status() == LevelState::Playing; }, 3.0));
}

TEST_F(MenusFixture, LifeRefillPaysOnlyAReadablePriceThePlayerCanAfford) {
  struct Case {
    const char* label;
    int coins;
    bool buys;
  };
  // The price is read from the label's text. 1500 coins against "1000" leave 500, while 999 are
  // one short. The other labels are not valid prices, and 99999999999 exceeds a 32-bit int, so
  // they must be refused even with 5000 coins.
  const Case cases[] = {{"1000", 1500, true},  {"1000", 999, false}, {"abc", 5000, false},
                        {"-5", 5000, false},   {"12x", 5000, false}, {"", 5000, false},
                        {"99999999999", 5000, false}};
  load("map");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    pv::menuEconomy(scene()).setGems(c.coins);
    Economy::lives = 1;
    scene().findAny("MenuLifeShop")->setActive(true);
    frames(1);
    // The label is replaced after a frame with the popup open, so this is the text in place when
    // the button is clicked.
    scene().findAny("MenuLifeShop/Panel/BuyLife/PriceRefill")->getComponent<pv::UIText>()->text = c.label;
    ASSERT_TRUE(click("MenuLifeShop/BuyLife"));
    if (c.buys) {
      EXPECT_EQ(Economy::gems, c.coins - 1000);
      // A refill sets the lives to the cap rather than adding one to the single life left.
      EXPECT_EQ(Economy::lives, Economy::lifeCap);
      EXPECT_FALSE(shown("MenuLifeShop"));
    } else {
      EXPECT_EQ(Economy::gems, c.coins);
      EXPECT_EQ(Economy::lives, 1);
    }
    // Both popups are closed by hand because a refused purchase can leave them open for the next
    // case.
    scene().findAny("MenuLifeShop")->setActive(false);
    scene().findAny("MenuCurrencyShop")->setActive(false);
  }
}

TEST_F(MenusFixture, SoundSwitchRoundTrip) {
  load("map");
  ASSERT_TRUE(click("ShowSettings"));
  ASSERT_TRUE(shown("MenuSettings"));
  pv::SceneObject* off = scene().findAny("MenuSettings/Panel/SoundOn/Off");
  ASSERT_NE(off, nullptr);
  // The starting state is read, not assumed, and each later expectation is derived from it.
  const bool startedOff = off->activeSelf();
  ASSERT_TRUE(click("MenuSettings/SoundOn"));
  EXPECT_EQ(off->activeSelf(), !startedOff);
  // The stored value is 1 for sound on. Starting with the Off mark shown, the first click stores 1
  // and the second 0.
  EXPECT_EQ(engine->prefs().getInt("Sound"), startedOff ? 1 : 0);
  ASSERT_TRUE(click("MenuSettings/SoundOn"));
  EXPECT_EQ(off->activeSelf(), startedOff);
  EXPECT_EQ(engine->prefs().getInt("Sound"), startedOff ? 0 : 1);
}

TEST(MenusPrice, ParsesOnlyWholeNonNegativeNumbers) {
  EXPECT_EQ(pv::PopupActions::parsePrice("1000"), 1000);
  // Spaces around the number are accepted, but a blank string is not.
  EXPECT_EQ(pv::PopupActions::parsePrice(" 25 "), 25);
  // Separators, signs (even a plus), trailing letters and values too large for an int give no
  // price at all, not a partly read one.
  for (const char* bad : {"", " ", "1,000", "-1", "+3", "7a", "abc", "99999999999"})
    EXPECT_FALSE(pv::PopupActions::parsePrice(bad).has_value()) << bad;
}

}  // namespace
}  // namespace menustest

namespace menustest {
namespace {

// The level-start popup's "Play" starts the riddle due at the chosen level instead of the level.
TEST_F(MenusFixture, PlayStartsTheDueRiddleInsteadOfItsLevel) {
  struct Case {
    int success;  // riddles passed
    int level;    // the marker tapped (all of 1..3 are open)
    const char* event;
    const char* scene;
  };
  // A riddle starts only when it is the next one after those passed and belongs to the tapped
  // level. With 1 passed, riddle 2 is next and is due at level 3, so tapping level 2 starts that
  // level as usual.
  const Case cases[] = {
      {1, 3, "riddle2", "riddle"},        // riddle 2 belongs to level 3
      {2, 3, "playing level 3", "game"},  // already passed
      {1, 2, "playing level 2", "game"},  // not a riddle's level
      {12, 3, "playing level 3", "game"}, // every riddle passed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "success " << c.success << " level " << c.level);
    // Restarting the fixture gives each case a new engine and store. SetUp() registers only the
    // map and game scenes and sets "success" to 1, so the riddle scene and the case's own count
    // must follow it.
    TearDown();
    SetUp();
    engine->registerScene("riddle", popvale::kSceneRiddle, popvale::buildRiddleScene);
    auto fake = std::make_unique<pv::FakeAnalytics>();
    // Ownership moves to the platform on the next line. This raw pointer remains for reading the
    // counts later in the same case.
    pv::FakeAnalytics* analytics = fake.get();
    pv::platform().analytics = std::move(fake);
    engine->prefs().setInt("success", c.success);
    // Stars on levels 1 and 2 open the markers up to level 3. They are stored before the map is
    // loaded, which reads them.
    for (int l = 1; l <= 2; ++l) engine->prefs().setInt(pv::prefkeys::starsCountKey(l), 3);
    load("map");
    ASSERT_TRUE(click("Marker" + std::to_string(c.level)));
    ASSERT_TRUE(click("MenuPlay/Play"));
    EXPECT_TRUE(runUntil([&] { return sceneName() == c.scene; }, 5.0));
    // Exactly one event shows that the riddle or level was started once, not both or twice.
    EXPECT_EQ(analytics->count(c.event), 1);
  }
}

}  // namespace
}  // namespace menustest
