// Rewarded videos: a video pays only when it was watched to the end, through the real desktop
// advert and its overlay (skip → nothing, watch and collect → the reward), reports its analytics
// events around the payment, and pays each kind of reward as the buttons say. The menus are small
// stand-ins installed through the ads hooks.
#include <limits>

#include "ads/ads_fixture.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "services/coin_shop_video.h"
#include "services/reward_icon.h"
#include "services/rewarded_video.h"

namespace {

using pvtest::AdsFixture;

struct RewardedTest : AdsFixture {
  // Both pointers are filled by the `extra` callback and point to components owned by the scene,
  // on children of MenuCurrencyShop. They must not be used once that shop is destroyed.
  pv::RewardedVideo* video = nullptr;
  pv::CoinShopVideo* videoMain = nullptr;
  // Counts calls to the `goOnFailed` hook, which is how a test sees the go-on reward arrive.
  int goOn = 0;

  void SetUp() override {
    AdsFixture::SetUp();
    // Has to be set before `load("game")` below, because the scene build runs it; otherwise
    // `video` and `videoMain` stay null.
    extra = [this](pv::Scene& s) {
      auto& shop = s.createObject("MenuCurrencyShop");
      video = &s.createObject("WatchVideo", &shop).addComponent<pv::RewardedVideo>();
      videoMain = &s.createObject("WatchCoinVideo", &shop).addComponent<pv::CoinShopVideo>();
      s.createObject("MenuLifeShop");
      auto& popup = s.createObject("RewardPopup");
      auto& icon = s.createObject("Icon", &popup).addComponent<pv::UIImage>();
      auto& text = s.createObject("Text", &popup).addComponent<pv::UIText>();
      auto& reward = popup.addComponent<pv::RewardIcon>();
      // `sprites` and `strings` are parallel lists with one index per kind of reward: 0 for coins,
      // 1 for lives.
      reward.sprites = {pv::Texture(pv::Image(4, 4, pv::Color::hex("#FFD21F")), "coins"),
                        pv::Texture(pv::Image(4, 4, pv::Color::hex("#FF3B55")), "lifes")};
      reward.strings = {"50 000 coins!", "Lives refilled!"};
      reward.icon = &icon;
      reward.text = &text;
      // Starts hidden, so an active popup later means that a reward opened it.
      popup.setActive(false);
      auto& links = pv::adsLinks();
      links.rewardPopup.set([&s] { return s.findAny("RewardPopup"); }, popup.handle());
      // The handle ties the hook to the shop's life. The lambda dereferences the lookup without a
      // null check, so it must not run after the shop is gone.
      links.closeCurrencyShop.set([&s] { s.findAny("MenuCurrencyShop")->setActive(false); }, shop.handle());
      links.closeLifeShop.set([&s] { s.findAny("MenuLifeShop")->setActive(false); });
      links.goOnFailed.set([this] { ++goOn; });
    };
    load("game");
    // This number goes into the analytics names, as in "level 7 show rewarded".
    prefs().setInt("OpenLevel", 7);
  }

  // Looked up afresh on each call, and found while inactive too, which the checks for a closed
  // popup depend on.
  pv::SceneObject* popup() { return scene().findAny("RewardPopup"); }
  std::string popupText() { return popup()->findChild("Text")->getComponent<pv::UIText>()->text; }
  bool shopOpen() { return scene().findAny("MenuCurrencyShop")->activeSelf(); }
  // Names in the order they were reported, so comparing the whole list also checks the sequence
  // and that nothing extra was sent.
  std::vector<std::string> analyticsNames() const {
    std::vector<std::string> out;
    for (const auto& e : analytics->events) out.push_back(e.name);
    return out;
  }
};

TEST_F(RewardedTest, SkippedVideoPaysNothing) {
  int gems = pv::Economy::gems;
  video->currentReward = pv::RewardedAdsType::GetGems;
  video->showRewardedAds();
  engine->frame();
  EXPECT_TRUE(active("AdsCanvas/AdRewarded"));
  EXPECT_TRUE(active("SkipAd"));
  EXPECT_FALSE(active("AdRewarded/CloseAd"));  // nothing to collect yet
  frames(120);                                 // two of the five seconds
  click("SkipAd");
  engine->frame();
  EXPECT_FALSE(active("AdsCanvas/AdRewarded"));
  EXPECT_EQ(pv::Economy::gems, gems);
  EXPECT_FALSE(popup()->activeSelf());
  EXPECT_TRUE(shopOpen());
  EXPECT_EQ(analyticsNames(), (std::vector<std::string>{"level 7 show rewarded", "level 7 no rewarded"}));
  EXPECT_TRUE(logged("Closed rewarded from: Popvale house ads -> Completed False"));
  EXPECT_TRUE(logged("No Reward"));
}

TEST_F(RewardedTest, WatchedVideoPaysFiftyThousandCoinsBeforeReportingIt) {
  int gems = pv::Economy::gems;
  video->currentReward = pv::RewardedAdsType::GetGems;
  video->showRewardedAds();
  // At 60 frames a second the five-second advert takes 300 frames; the extra one carries it past
  // the end, where the skip button gives way to the collect button.
  frames(5 * 60 + 1);
  EXPECT_FALSE(active("SkipAd"));
  ASSERT_TRUE(active("AdRewarded/CloseAd"));
  EXPECT_EQ(pv::Economy::gems, gems);  // nothing before the player closes it
  // The path names the parent because the interstitial overlay has a CloseAd button as well.
  click("AdRewarded/CloseAd");
  engine->frame();
  EXPECT_EQ(pv::Economy::gems, gems + 50000);
  EXPECT_EQ(prefs().getInt("Gems"), gems + 50000);
  ASSERT_EQ(analytics->count("level 7 rewarded showed"), 1);
  EXPECT_EQ(analytics->events.back().name, "level 7 rewarded showed");
  // The event keeps the balance from the moment it was sent, so a report made before the payment
  // would show the old `gems` here.
  EXPECT_EQ(analytics->events.back().gems, gems + 50000);  // reported after the coins were added
  EXPECT_TRUE(popup()->activeSelf());
  EXPECT_EQ(popupText(), "50 000 coins!");
  EXPECT_FALSE(shopOpen());
  EXPECT_TRUE(logged("Closed rewarded from: Popvale house ads -> Completed True"));
  EXPECT_FALSE(active("AdsCanvas/AdRewarded"));
}

// Runs each kind of reward through the same watched video and compares every balance, so a reward
// that also changed another one would fail.
TEST_F(RewardedTest, EachRewardPaysWhatItSays) {
  pv::FakeAds& fake = useFakeAds();
  fake.initialize();
  // With this set the fake finishes the video inside `showRewardedAds()`, so the results can be
  // checked without running a frame.
  fake.rewardedWatched = true;
  struct Case {
    pv::RewardedAdsType reward;
    // Expected gains, not totals. Lives start at 1 and the refill brings them to 5, hence 4 in
    // that row.
    int gems, lives, goOn;
    const char* popupText;  // nullptr: the popup stays closed
  } cases[] = {
      {pv::RewardedAdsType::GetGems, 50000, 0, 0, "50 000 coins!"},
      {pv::RewardedAdsType::GetLifes, 0, 4, 0, "Lives refilled!"},
      {pv::RewardedAdsType::GetGoOn, 0, 0, 1, nullptr},
      {pv::RewardedAdsType::GetStars, 0, 0, 0, nullptr},
      {pv::RewardedAdsType::GetShields, 0, 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.reward));
    pv::Economy::Instance->setGems(10);
    pv::Economy::lives = 1;
    int stars = pv::Economy::stars, shields = pv::Economy::shields;
    // The popup, counter and events are reset for each row, so a result left by the previous
    // reward cannot satisfy this one.
    popup()->setActive(false);
    goOn = 0;
    analytics->events.clear();
    video->currentReward = c.reward;
    video->showRewardedAds();
    EXPECT_EQ(pv::Economy::gems, 10 + c.gems);
    EXPECT_EQ(pv::Economy::lives, 1 + c.lives);
    EXPECT_EQ(pv::Economy::stars, stars);
    EXPECT_EQ(pv::Economy::shields, shields);
    EXPECT_EQ(goOn, c.goOn);
    EXPECT_EQ(popup()->activeSelf(), c.popupText != nullptr);
    if (c.popupText) {
      EXPECT_EQ(popupText(), c.popupText);
    }
    // The same two events are expected for every kind, including those that change no balance.
    EXPECT_EQ(analyticsNames(), (std::vector<std::string>{"level 7 show rewarded", "level 7 rewarded showed"}));
  }
  EXPECT_FALSE(scene().findAny("MenuLifeShop")->activeSelf());
}

TEST_F(RewardedTest, NoVideoToShowIsNoReward) {
  pv::FakeAds& fake = useFakeAds();
  // The fake has no rewarded video to offer, so the request ends at once as not completed and
  // takes the same path as a skipped one.
  fake.fill[int(pv::AdKind::Rewarded)] = false;
  fake.initialize();
  int gems = pv::Economy::gems;
  video->currentReward = pv::RewardedAdsType::GetGems;
  video->showRewardedAds();
  EXPECT_EQ(pv::Economy::gems, gems);
  EXPECT_EQ(analyticsNames(), (std::vector<std::string>{"level 7 show rewarded", "level 7 no rewarded"}));
  EXPECT_TRUE(logged("Completed False"));
  EXPECT_TRUE(logged("No Reward"));
}

TEST_F(RewardedTest, AWatchedVideoIsPaidEvenWhenItsPopupIsGone) {
  pv::FakeAds& fake = useFakeAds();
  fake.initialize();
  int gems = pv::Economy::gems;
  video->currentReward = pv::RewardedAdsType::GetGems;
  // `rewardedWatched` is left unset here, so the video stays open until `finishRewarded` and the
  // scene can change meanwhile.
  video->showRewardedAds();
  prefs().setInt("OpenLevel", 8);  // read again when the video ends
  // This also takes away the object that holds `video`, so the payment has to work without the
  // component that started it.
  scene().destroy(scene().findAny("MenuCurrencyShop"));
  engine->frame();
  fake.finishRewarded(true);
  EXPECT_EQ(pv::Economy::gems, gems + 50000);
  EXPECT_EQ(analyticsNames(), (std::vector<std::string>{"level 7 show rewarded", "level 8 rewarded showed"}));
  EXPECT_TRUE(popup()->activeSelf());  // the closed shop's hook lapsed with it; no crash
}

TEST_F(RewardedTest, CoinShopVideoPaysOnlyWhenWatched) {
  pv::FakeAds& fake = useFakeAds();
  fake.initialize();
  int gems = pv::Economy::gems;
  // An explicit false ends the video unwatched within the call, unlike leaving the value unset.
  fake.rewardedWatched = false;
  videoMain->showRewardedAds();
  EXPECT_EQ(pv::Economy::gems, gems);
  EXPECT_TRUE(shopOpen());
  EXPECT_TRUE(logged("No Reward"));
  fake.rewardedWatched = true;
  videoMain->showRewardedAds();
  EXPECT_EQ(pv::Economy::gems, gems + 50000);
  EXPECT_FALSE(shopOpen());
  EXPECT_TRUE(popup()->activeSelf());
  EXPECT_EQ(popupText(), "50 000 coins!");
  EXPECT_TRUE(analytics->events.empty());  // the coin shop's video reports nothing
}

TEST_F(RewardedTest, DirectRewardsAndShortSceneData) {
  int gems = pv::Economy::gems;
  // Pays directly, with no video. The popup text is chosen by the kind of reward, so it reads the
  // same for 250 coins as for 50000.
  video->getCoins(250);
  EXPECT_EQ(pv::Economy::gems, gems + 250);
  EXPECT_FALSE(shopOpen());
  EXPECT_EQ(popupText(), "50 000 coins!");
  pv::Economy::lives = 0;
  video->GetLifes();
  EXPECT_EQ(pv::Economy::lives, pv::Economy::lifeCap);
  EXPECT_EQ(popupText(), "Lives refilled!");
  video->continuePlay();
  EXPECT_EQ(goOn, 1);
  scene().findAny("MenuCurrencyShop")->setActive(true);
  videoMain->getCoins(5);
  EXPECT_EQ(pv::Economy::gems, gems + 255);
  // Opened again so that the closed shop below can only be the work of `closePopMoreCoins`.
  scene().findAny("MenuCurrencyShop")->setActive(true);
  videoMain->closePopMoreCoins();
  EXPECT_FALSE(shopOpen());

  // A popup with fewer entries than the reward's index keeps what it shows, and says why.
  auto* icon = popup()->getComponent<pv::RewardIcon>();
  // Leaves only index 0, so 1 is just past the end and -3 lies below the start; neither may alter
  // the text.
  icon->strings.resize(1);
  icon->setIconSprite(1);
  icon->setIconSprite(-3);
  EXPECT_EQ(popupText(), "50 000 coins!");  // from the coin reward just before
  EXPECT_TRUE(logged("RewardIcon: no text 1"));

  // Without menus nothing opens, closes or continues, and the coins still arrive.
  pv::resetAdsLinks();
  pv::FakeAds& fake = useFakeAds();
  fake.initialize();
  fake.rewardedWatched = true;
  // Earlier rewards left it open; hiding it makes the later check show that nothing reopened it.
  popup()->setActive(false);
  video->currentReward = pv::RewardedAdsType::GetGems;
  video->showRewardedAds();
  // The 255 is the 250 and the 5 paid directly above, and the video adds its 50000 with no hooks
  // installed.
  EXPECT_EQ(pv::Economy::gems, gems + 255 + 50000);
  EXPECT_FALSE(popup()->activeSelf());
  video->currentReward = pv::RewardedAdsType::GetGoOn;
  video->showRewardedAds();
  EXPECT_TRUE(logged("no out-of-moves offer to continue"));
}

}  // namespace
