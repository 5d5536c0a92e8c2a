// Advert bookkeeping shared by every provider: what is shown when, that a rewarded callback comes
// exactly once with the right outcome, and the (kind, result) stream the trace is made of. The
// desktop provider's countdown decides between skipped and completed.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ads_desktop.h"
#include "platform/ads_fake.h"

namespace {

// Keeps the results that rewarded callbacks deliver. The callback holds this object's address, so
// the log has to stay in place and outlive the videos it was handed to. One log can serve several
// videos; its size then counts the answers to all of them.
struct AdsCallLog {
  std::vector<pv::RewardedResult> results;
  pv::RewardedCallback callback() {
    return [this](const pv::RewardedResult& r) { results.push_back(r); };
  }
};

// Turns each pair into text such as "banner:shown", the same form that count() takes. The vector
// is held by reference and must live as long as the provider can still report; each string_view is
// copied at once, so its lifetime does not matter.
void adsObserved(pv::AdsProvider& ads, std::vector<std::string>& out) {
  ads.setObserver([&out](pv::AdKind k, std::string_view r) { out.push_back(std::string(pv::adKindName(k)) + ":" + std::string(r)); });
}

TEST(AdsProvider, NothingIsShownBeforeInitialisation) {
  pv::FakeAds ads;
  AdsCallLog calls;
  ads.showBanner();
  ads.showInterstitial();
  ads.showRewardedVideo(calls.callback());
  EXPECT_FALSE(ads.bannerShown());
  EXPECT_EQ(ads.screen(), pv::AdsProvider::Screen::None);
  // The refusal is delivered before showRewardedVideo returns. ASSERT stops the test here if it
  // was not, because the next lines index results[0].
  ASSERT_EQ(calls.results.size(), 1u);
  EXPECT_EQ(calls.results[0].outcome, pv::RewardedOutcome::NotAvailable);
  EXPECT_FALSE(calls.results[0].completed());
  EXPECT_EQ(ads.count("banner:not_available"), 1);
  EXPECT_EQ(ads.count("interstitial:not_available"), 1);
  EXPECT_EQ(ads.count("rewarded:not_available"), 1);
}

TEST(AdsProvider, InitialisePreloadsOnceAndTheBannerStays) {
  pv::FakeAds ads;
  std::vector<std::string> seen;
  adsObserved(ads, seen);
  ads.initialize();
  // The repeated call must add no events: a second preload would put more "loaded" entries ahead
  // of the first "banner:requested" and break the comparison with want.
  ads.initialize();
  ads.showBanner(pv::BannerPosition::Bottom, pv::BannerType::Plain);
  // A banner that is already up gives "requested" again but no second "shown", which is why want
  // ends on a lone request.
  ads.showBanner(pv::BannerPosition::Bottom, pv::BannerType::Plain);  // a second ads hook asks again
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_EQ(ads.bannerPosition(), pv::BannerPosition::Bottom);
  std::vector<std::string> want = {"interstitial:loaded", "rewarded:loaded", "banner:requested", "banner:shown",
                                   "banner:requested"};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(ads.events(), want);  // the fake keeps the same stream as the observer sees
  ads.hideBanner();
  ads.hideBanner();
  EXPECT_FALSE(ads.bannerShown());
  EXPECT_EQ(ads.count("banner:hidden"), 1);
}

TEST(AdsProvider, RewardedCallbackComesOnceWithTheOutcome) {
  struct Case {
    const char* name;
    bool watched;
    pv::RewardedOutcome outcome;
    const char* result;
  } cases[] = {{"watched", true, pv::RewardedOutcome::Completed, "rewarded:completed"},
               {"skipped", false, pv::RewardedOutcome::Skipped, "rewarded:skipped"}};
  // Each case gets a fresh provider and log, so a count of 1 belongs to that case alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pv::FakeAds ads;
    ads.initialize();
    AdsCallLog calls;
    ads.showRewardedVideo(calls.callback());
    EXPECT_EQ(ads.screen(), pv::AdsProvider::Screen::Rewarded);
    EXPECT_TRUE(calls.results.empty());  // nothing until the video ends
    ads.finishRewarded(c.watched);
    // The opposite value is passed on purpose: if the second finish got through, it would add a
    // result with the other outcome.
    ads.finishRewarded(!c.watched);  // already over: ignored
    ads.closeInterstitial();
    ASSERT_EQ(calls.results.size(), 1u);
    EXPECT_EQ(calls.results[0].outcome, c.outcome);
    EXPECT_EQ(calls.results[0].completed(), c.watched);
    EXPECT_EQ(calls.results[0].advertiser, "fake");
    EXPECT_EQ(ads.count(c.result), 1);
    EXPECT_EQ(ads.screen(), pv::AdsProvider::Screen::None);
    EXPECT_TRUE(ads.rewardedVideoReady());  // the next one is loaded after the close
  }
}

TEST(AdsProvider, OneFullScreenAdvertAtATime) {
  pv::FakeAds ads;
  ads.initialize();
  AdsCallLog first, second;
  ads.showInterstitial();
  // The interstitial holds the screen, so the video is refused at once and not queued for later.
  ads.showRewardedVideo(second.callback());
  ASSERT_EQ(second.results.size(), 1u);
  EXPECT_EQ(second.results[0].outcome, pv::RewardedOutcome::NotAvailable);
  ads.showInterstitial();
  EXPECT_EQ(ads.count("interstitial:shown"), 1);
  EXPECT_EQ(ads.count("interstitial:not_available"), 1);
  ads.closeInterstitial();
  EXPECT_EQ(ads.count("interstitial:closed"), 1);
  // With the interstitial closed, the first log now gets the screen. The second log is refused
  // again, which brings it to two results, both NotAvailable.
  ads.showRewardedVideo(first.callback());
  ads.showRewardedVideo(second.callback());  // the first video keeps the screen
  ASSERT_EQ(second.results.size(), 2u);
  EXPECT_EQ(second.results[1].outcome, pv::RewardedOutcome::NotAvailable);
  ads.finishRewarded(true);
  ASSERT_EQ(first.results.size(), 1u);
  EXPECT_TRUE(first.results[0].completed());
}

TEST(AdsProvider, NoFillIsNotAvailable) {
  pv::FakeAds ads;
  // fill is indexed by the integer value of the kind. It is cleared before initialize() so that
  // the preload fails as well.
  ads.fill[int(pv::AdKind::Rewarded)] = false;
  ads.fill[int(pv::AdKind::Banner)] = false;
  ads.initialize();
  AdsCallLog calls;
  ads.showBanner();
  ads.showRewardedVideo(calls.callback());
  EXPECT_FALSE(ads.bannerShown());
  ASSERT_EQ(calls.results.size(), 1u);
  EXPECT_EQ(calls.results[0].outcome, pv::RewardedOutcome::NotAvailable);
  EXPECT_EQ(ads.count("rewarded:load_failed"), 2);  // at initialisation and again at the show
  // Fill comes back: the next show loads one itself.
  ads.fill[int(pv::AdKind::Rewarded)] = true;
  // No separate load is needed between the change of fill and this show. The callback stays silent
  // while the video runs.
  ads.showRewardedVideo(calls.callback());
  EXPECT_EQ(ads.screen(), pv::AdsProvider::Screen::Rewarded);
}

TEST(AdsProvider, CallbackMayAskForTheNextVideoAndThrowingDoesNotBreakIt) {
  pv::FakeAds ads;
  ads.initialize();
  int calls = 0;
  // The callback asks for a new video from inside the finish of the old one, and then throws. The
  // screen must already be free when it runs: otherwise the inner request would be refused on the
  // spot and calls would be 2, not 1, after the first finish.
  ads.showRewardedVideo([&](const pv::RewardedResult&) {
    ++calls;
    ads.showRewardedVideo([&](const pv::RewardedResult&) { ++calls; });
    throw std::runtime_error("game code failed");
  });
  ads.finishRewarded(true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ads.screen(), pv::AdsProvider::Screen::Rewarded);  // the one asked for inside the callback
  // Ends the inner video. Even a skipped one answers its callback, so calls goes from 1 to 2.
  ads.finishRewarded(false);
  EXPECT_EQ(calls, 2);
}

TEST(DesktopAds, SkippingBeforeTheEndPaysNothingAndClosingAfterItDoes) {
  pv::DesktopAds ads;
  ads.rewardedSeconds = 5;
  ads.initialize();
  int changes = 0;
  // Registered after initialize(), so changes counts only from here; the show below brings it to
  // 1.
  ads.setChangeListener([&] { ++changes; });
  AdsCallLog calls;

  ads.showRewardedVideo(calls.callback());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ads.showSerial(), 1u);
  ads.advance(2.0);
  // Steps that are negative or not a number leave the countdown alone: 5 - 2 = 3 seconds remain
  // and progress is 2 / 5 = 0.4. A NaN let into the sum would stay there through each later step.
  ads.advance(-10.0);  // ignored
  ads.advance(std::numeric_limits<double>::quiet_NaN());
  EXPECT_DOUBLE_EQ(ads.rewardedRemaining(), 3.0);
  EXPECT_DOUBLE_EQ(ads.rewardedProgress(), 0.4);
  ads.closeAd();  // not yet watched: the close does nothing
  EXPECT_EQ(ads.screen(), pv::AdsProvider::Screen::Rewarded);
  ads.skipAd();
  ASSERT_EQ(calls.results.size(), 1u);
  EXPECT_EQ(calls.results[0].outcome, pv::RewardedOutcome::Skipped);
  EXPECT_EQ(calls.results[0].advertiser, pv::DesktopAds::kAdvertiser);

  ads.showRewardedVideo(calls.callback());
  EXPECT_DOUBLE_EQ(ads.rewardedRemaining(), 5.0);  // every video starts from the beginning
  EXPECT_EQ(ads.showSerial(), 2u);
  // 300 steps of 1/60 make 5 seconds, but 1/60 has no exact binary form, so the sum can land
  // slightly beside 5. The video must count as watched all the same.
  for (int i = 0; i < 300; ++i) ads.advance(1.0 / 60.0);
  EXPECT_TRUE(ads.rewardedWatched());
  EXPECT_DOUBLE_EQ(ads.rewardedProgress(), 1.0);
  ads.closeAd();
  ASSERT_EQ(calls.results.size(), 2u);
  EXPECT_TRUE(calls.results[1].completed());

  // The skip button at the very end counts as watched.
  ads.showRewardedVideo(calls.callback());
  // One step longer than the whole video, 6 seconds against 5, also ends it.
  ads.advance(6.0);
  ads.skipAd();
  ASSERT_EQ(calls.results.size(), 3u);
  EXPECT_TRUE(calls.results[2].completed());
}

TEST(DesktopAds, InterstitialClosesAtAnyTime) {
  pv::DesktopAds ads;
  ads.initialize();
  ads.showInterstitial();
  EXPECT_EQ(ads.screen(), pv::AdsProvider::Screen::Interstitial);
  ads.skipAd();  // no rewarded video: nothing
  EXPECT_EQ(ads.screen(), pv::AdsProvider::Screen::Interstitial);
  ads.closeAd();
  EXPECT_EQ(ads.screen(), pv::AdsProvider::Screen::None);
  // The next interstitial is loaded by the time closeAd() returns.
  EXPECT_TRUE(ads.interstitialReady());
}

}  // namespace
