// The ads hook: it asks for the bottom banner once per hook, survives scene loads, and shows an
// interstitial on every n-th entry of a table row's level state, counted for the whole run across
// levels; a threshold of 0 never shows one, and a second hook never counts.
#include <algorithm>

#include "ads/ads_fixture.h"
#include "engine/ui/ui_rect.h"

namespace {

using pvtest::AdsFixture;

struct InterstitialAdsTest : AdsFixture {
  std::vector<std::string> seen;  // "kind:result" from the provider
  void watch() {
    pv::platform().ads->setObserver(
        [this](pv::AdKind k, std::string_view r) { seen.push_back(std::string(pv::adKindName(k)) + ":" + std::string(r)); });
  }
  int seenCount(const std::string& what) const { return int(std::count(seen.begin(), seen.end(), what)); }
  /// One entry into `state`, from Playing.
  void enter(pv::LevelState state) {
    pv::LevelStateMachine::requestStatus(pv::LevelState::Playing);
    pv::LevelStateMachine::requestStatus(state);
    engine->frame();
  }
};

TEST_F(InterstitialAdsTest, EveryThirdGameOverOfTheRunShowsAnInterstitialAcrossLevels) {
  watch();
  load("level_a");
  std::vector<int> shownAt;
  for (int n = 1; n <= 9; ++n) {
    if (n == 3 || n == 5) load(n == 3 ? "level_b" : "level_a");  // the count goes on over level changes
    int before = seenCount("interstitial:shown");
    enter(pv::LevelState::GameOver);
    if (seenCount("interstitial:shown") > before) {
      shownAt.push_back(n);
      EXPECT_TRUE(active("AdsCanvas/AdInterstitial")) << n;
      click("CloseAd");
      engine->frame();
      EXPECT_FALSE(active("AdsCanvas/AdInterstitial")) << n;
    }
  }
  EXPECT_EQ(shownAt, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(seenCount("interstitial:closed"), 3);
  ASSERT_TRUE(pv::GameSettings::THIS);
  EXPECT_EQ(pv::GameSettings::THIS->adsEvents.at(0).calls, 9);
}

TEST_F(InterstitialAdsTest, RowsCountOnlyTheirStateAndAZeroThresholdNeverShows) {
  writeSettings(R"({"adsEvents": [
      {"gameEvent": "WinMenu", "callsTreshold": 2},
      {"gameEvent": "WinMenu", "callsTreshold": 0},
      {"gameEvent": "Pause", "adType": "Interstitial", "callsTreshold": 1}]})");
  useFakeAds().interstitialClosesAtOnce = true;
  auto& fake = static_cast<pv::FakeAds&>(*pv::platform().ads);
  load("level");
  enter(pv::LevelState::GameOver);
  enter(pv::LevelState::WinMenu);
  EXPECT_EQ(fake.count("interstitial:shown"), 0);
  enter(pv::LevelState::WinMenu);
  EXPECT_EQ(fake.count("interstitial:shown"), 1);  // the 2nd WinMenu; the 0 row stays silent
  enter(pv::LevelState::Pause);
  EXPECT_EQ(fake.count("interstitial:shown"), 2);
  auto& rows = pv::GameSettings::THIS->adsEvents;
  EXPECT_EQ(rows[0].calls, 2);
  EXPECT_EQ(rows[1].calls, 2);
  EXPECT_EQ(rows[2].calls, 1);
  // Setting the state it already has is no entry.
  pv::LevelStateMachine::requestStatus(pv::LevelState::Pause);
  EXPECT_EQ(rows[2].calls, 1);
  // `showAdByType` knows one kind.
  pv::InterstitialAds::THIS->showAdByType(pv::AdType::Interstitial);
  pv::InterstitialAds::THIS->showAdByType(pv::AdType(7));
  EXPECT_EQ(fake.count("interstitial:shown"), 3);
}

TEST_F(InterstitialAdsTest, OneHookForTheRunAndTheBannerStaysUp) {
  watch();
  load("first");
  pv::InterstitialAds* first = pv::InterstitialAds::THIS.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(pv::platform().ads->initialized());
  EXPECT_TRUE(pv::platform().ads->bannerShown());
  EXPECT_TRUE(active("AdsCanvas/AdBanner"));
  EXPECT_EQ(seenCount("banner:requested"), 1);
  EXPECT_EQ(seenCount("banner:shown"), 1);

  load("second");  // carries its own hook: it asks for the banner too, then goes
  frames(2);
  EXPECT_EQ(pv::InterstitialAds::THIS.get(), first);
  EXPECT_EQ(scene().findObjectsOfType<pv::InterstitialAds>().size(), 1u);
  EXPECT_EQ(seenCount("banner:requested"), 2);
  EXPECT_EQ(seenCount("banner:shown"), 1);
  EXPECT_TRUE(active("AdsCanvas/AdBanner"));  // the overlay survived the load

  // The banner sits along the bottom edge across the whole width.
  engine->setScreenSize({540.f, 960.f});
  pv::Rect r = pv::findForClick(scene(), "AdsCanvas/AdBanner")->getComponent<pv::UIRect>()->screenRect();
  EXPECT_NEAR(r.x, 0.f, 0.5f);
  EXPECT_NEAR(r.w, 540.f, 0.5f);
  EXPECT_NEAR(r.y + r.h, 960.f, 0.5f);
  EXPECT_GT(r.h, 40.f);

  // Three game overs count three, not six.
  for (int i = 0; i < 3; ++i) enter(pv::LevelState::GameOver);
  EXPECT_EQ(pv::GameSettings::THIS->adsEvents.at(0).calls, 3);
  EXPECT_EQ(seenCount("interstitial:shown"), 1);
}

TEST_F(InterstitialAdsTest, ScenesWithoutAHookGetOneAndNoSettingsMeansNoInterstitials) {
  watch();
  load("plain", /*adsHook=*/false);
  EXPECT_FALSE(pv::InterstitialAds::THIS);
  pv::InterstitialAds::ensure(scene());
  EXPECT_TRUE(pv::InterstitialAds::THIS);
  EXPECT_EQ(&pv::InterstitialAds::ensure(scene()), pv::InterstitialAds::THIS.get());
  pv::GameSettings::THIS->adsEvents.clear();
  for (int i = 0; i < 6; ++i) enter(pv::LevelState::GameOver);
  EXPECT_EQ(seenCount("interstitial:requested"), 0);
}

}  // namespace
