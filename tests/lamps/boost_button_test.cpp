// The boosts: a boost button opens the shop; short of gems the shop sends the player to the coin
// shop and takes nothing; a purchase charges the price, applies the boost, shows the check mark and
// reports it; the colour boost's check mark goes at the next launch; the shop opens only when a boost
// can be used.
#include <vector>

#include "economy/economy.h"
#include "lamp_fixture.h"

using namespace pv;

namespace lamptest {
namespace {

// Records what the shop reports through the menu links: how often it asked for the coin shop, and
// the boosts bought, in order.
struct BoostFixture : LampFixture {
  int currencyShops = 0;
  std::vector<BoostType> purchased;

  // The base set-up runs first, so it cannot overwrite the two hooks. They capture the fixture
  // itself and must not be called after it is gone.
  void SetUp() override {
    LampFixture::SetUp();
    menuLinks().showCurrencyShop.set([this] { ++currencyShops; });
    menuLinks().showPurchased.set([this](BoostType t) { purchased.push_back(t); });
  }
  void setGems(int n) { Economy::Instance->setGems(n); }
  // findAny is used because a hidden check mark is inactive. activeSelf reads the mark's own
  // switch, whatever its parents do. The button must have a Check child, as the result is not
  // tested for null.
  bool checkShown(const char* button) { return scene().findAny((std::string(button) + "/Check").c_str())->activeSelf(); }
};

TEST_F(BoostFixture, TooFewGemsOpenTheCoinShopAndChangeNothing) {
  ASSERT_TRUE(playLampLevel());
  // One gem short, 899 against a price of 900, so the comparison is tested right at its edge.
  setGems(popvale::kBoostPriceAim - 1);
  ASSERT_TRUE(click("AimBoost"));
  ASSERT_TRUE(shopOpen());
  EXPECT_EQ(shop().title->text, "Long Aim");
  EXPECT_EQ(shop().price->text, "900");
  // Forgets the sounds made while opening the shop, so the coin count below covers only the
  // attempt to buy.
  engine->audio().clearRecordedPlays();

  ASSERT_TRUE(click("BuyBoost"));
  EXPECT_EQ(analytics->events(), std::vector<std::string>{"Not Enough For Boost 2"});
  EXPECT_EQ(currencyShops, 1);
  // Both the running amount and the stored one are checked, as a charge could reach either alone.
  EXPECT_EQ(Economy::gems, popvale::kBoostPriceAim - 1);
  EXPECT_EQ(engine->prefs().getInt("Gems"), popvale::kBoostPriceAim - 1);
  EXPECT_FALSE(BoostFlags::AimBoost);
  EXPECT_FALSE(Economy::boostActivated);
  EXPECT_FALSE(checkShown("AimBoost"));
  EXPECT_TRUE(purchased.empty());
  EXPECT_TRUE(shopOpen()) << "the shop stays for when the player comes back with coins";
  EXPECT_EQ(plays("coins"), 0);

  ASSERT_TRUE(click("CloseMenu"));
  EXPECT_FALSE(shopOpen());
  EXPECT_EQ(Economy::gems, popvale::kBoostPriceAim - 1);
}

// One purse pays for all three: 5000 less 600, 1200 and 900 goes through 4400 and 3200 to 2300, so
// a wrong or double charge shows up in the round where it happens.
TEST_F(BoostFixture, BuyingEachBoostChargesItAppliesItAndReportsIt) {
  ASSERT_TRUE(playLampLevel());
  int gems = 5000;
  setGems(gems);
  const struct {
    const char* button;
    BoostType type;
    int price;
    const char* price_text;
  } cases[] = {{"ExtraSwitchBallsBoost", BoostType::ExtraSwitchBallsBoost, popvale::kBoostPriceExtraSwitch, "600"},
               {"ColorBallBoost", BoostType::ColorBallBoost, popvale::kBoostPriceColorBall, "1,200"},
               {"AimBoost", BoostType::AimBoost, popvale::kBoostPriceAim, "900"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Each purchase leaves this flag set. Clearing it makes the check below prove that this
    // round's purchase set it again.
    Economy::boostActivated = false;
    // Leaves only this round's event in the list, which is compared as a whole.
    analytics->clear();
    ASSERT_TRUE(click(c.button));
    ASSERT_TRUE(shopOpen());
    EXPECT_EQ(shop().boostType, c.type);
    EXPECT_EQ(shop().price->text, c.price_text);
    ASSERT_TRUE(click("BuyBoost"));
    gems -= c.price;
    EXPECT_EQ(Economy::gems, gems);
    EXPECT_EQ(engine->prefs().getInt("Gems"), gems) << "stored at once";
    EXPECT_EQ(analytics->events(), std::vector<std::string>{"Bought Boost " + std::to_string(int(c.type))});
    // Fatal on purpose: back() on an empty vector is undefined.
    ASSERT_FALSE(purchased.empty());
    EXPECT_EQ(purchased.back(), c.type);
    EXPECT_FALSE(shopOpen());
    EXPECT_TRUE(checkShown(c.button));
    EXPECT_TRUE(Economy::boostActivated);
    EXPECT_EQ(currencyShops, 0);
  }
  EXPECT_TRUE(BoostFlags::ExtraSwitchBallsBoost);
  EXPECT_TRUE(BoostFlags::AimBoost);
  EXPECT_TRUE(scene().findAny("boxCatapult/AimBoostEffect")->activeSelf()) << "the catapult glows with the aim boost";
  // The colour boost shows in the bubble on the catapult, while the other two are checked through
  // their flags.
  EXPECT_TRUE(catapultBall().colorBoost) << "the catapult bubble became the rainbow bubble";

  // A bought boost cannot be bought again while its check mark shows.
  ASSERT_TRUE(click("AimBoost"));
  EXPECT_FALSE(shopOpen());

  // The rainbow bubble lasts one shot: its check mark goes when it is launched; the others stay.
  aimAt(catapult() + Vec2{0.f, 6.f});
  release();
  EXPECT_FALSE(checkShown("ColorBallBoost"));
  EXPECT_TRUE(checkShown("AimBoost"));
  EXPECT_TRUE(checkShown("ExtraSwitchBallsBoost"));
  EXPECT_FALSE(Economy::boostActivated) << "the launch used the boost up";
}

// The last two rows differ only in the boost: with an empty catapult the rainbow has no bubble to
// change and is refused, while the aim boost needs none and is offered.
TEST_F(BoostFixture, TheShopOpensOnlyWhenTheBoostCanBeUsed) {
  const struct {
    const char* why;
    const char* button;
    LevelState state;
    Powerups carried;
    bool emptyCatapult;
    bool opens;
  } cases[] = {
      {"playing", "AimBoost", LevelState::Playing, Powerups::NONE, false, true},
      {"paused", "AimBoost", LevelState::Pause, Powerups::NONE, false, false},
      {"catapult bubble with a powerup", "ExtraSwitchBallsBoost", LevelState::Playing, Powerups::FIRE, false, false},
      {"rainbow with no bubble to turn", "ColorBallBoost", LevelState::Playing, Powerups::NONE, true, false},
      {"aim with no bubble on the catapult", "AimBoost", LevelState::Playing, Powerups::NONE, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Each row starts a fresh level, so a powerup, an emptied catapult or an open shop does not
    // carry over to the next.
    ASSERT_TRUE(playLampLevel());
    if (c.carried != Powerups::NONE) catapultBall().powerUp(c.carried);
    if (c.emptyCatapult) slot("boxCatapult").setBall(nullptr);
    setStatus(c.state);
    // setBoost is called directly, without a click, and its result must agree with whether the
    // shop really opened.
    EXPECT_EQ(boost(c.button).setBoost(boost(c.button).boostType), c.opens);
    EXPECT_EQ(shopOpen(), c.opens);
  }
}

TEST_F(BoostFixture, EnablingAButtonShowsItsCheckOnlyWhileItsBoostLasts) {
  ASSERT_TRUE(playLampLevel());
  SceneObject& aim = *scene().findAny("AimBoost");
  SceneObject& color = *scene().findAny("ColorBallBoost");
  // spendBoost applies the boost without the shop or a payment, which is the shortest way to get
  // both check marks shown.
  boost("AimBoost").spendBoost(BoostType::AimBoost);
  boost("ColorBallBoost").spendBoost(BoostType::ColorBallBoost);
  ASSERT_TRUE(checkShown("AimBoost"));
  ASSERT_TRUE(checkShown("ColorBallBoost"));

  // Switching the object off and on makes the button decide afresh whether its mark is due.
  aim.setActive(false);
  aim.setActive(true);
  EXPECT_TRUE(checkShown("AimBoost")) << "the aim boost lasts the level";
  color.setActive(false);
  color.setActive(true);
  EXPECT_FALSE(checkShown("ColorBallBoost")) << "a re-enabled colour button forgets its check";
  // Raises the launch event by hand, with no bubble thrown.
  BallEvents::thrown.raise();  // and no longer waits for the launch
  EXPECT_FALSE(checkShown("ColorBallBoost"));

  // With the flag cleared, the same off and on that kept the aim mark above must now hide it.
  BoostFlags::reset();  // what the level's end does
  aim.setActive(false);
  aim.setActive(true);
  EXPECT_FALSE(checkShown("AimBoost"));
}

}  // namespace
}  // namespace lamptest
