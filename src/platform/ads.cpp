/*
 * Tracks what is loaded and what is on screen, while a subclass supplies load() and reacts in
 * presentationChanged(). A show reports the request, tries a load if none is ready, then either
 * reports that nothing is available or takes the screen. The screen holds one full-screen advert
 * at a time, and the subclass frees it through closeInterstitial() or finishRewarded(), which also
 * preload the next one. Results pass through note().
 */
#include "platform/ads.h"

#include <exception>

#include "engine/core/log.h"

namespace pv {
namespace {
// Runs f and turns anything it throws into a log warning, so a failing observer, callback or load
// cannot interrupt the state changes around it.
template <class F>
void adsGuarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::warn("adverts: {} failed: {}", what, e.what());
  } catch (...) {
    log::warn("adverts: {} failed", what);
  }
}
}  // namespace

const char* adKindName(AdKind k) {
  switch (k) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
  }
  return "?";
}

// The subclass hook runs first and unguarded; only the observer's exceptions are caught.
void AdsProvider::note(AdKind kind, std::string_view result) {
  noted(kind, result);
  if (observer_) adsGuarded("observer", [&] { observer_(kind, result); });
}

void AdsProvider::deliver(RewardedCallback& done, RewardedResult r) {
  if (done) adsGuarded("rewarded callback", [&] { done(r); });
}

bool AdsProvider::loadNow(AdKind kind) {
  // Stays false when load() throws, so an exception counts as no advert.
  bool ok = false;
  adsGuarded("load", [&] { ok = load(kind); });
  return ok;
}

void AdsProvider::initialize() {
  if (initialized_) return;
  // Set before the preloads, which would otherwise report a failed load and return.
  initialized_ = true;
  requestInterstitial();
  requestRewardedVideo();
}

void AdsProvider::showBanner(BannerPosition position, BannerType /*type*/) {
  note(AdKind::Banner, adresult::kRequested);
  if (!initialized_) {
    log::warn("adverts: a banner was asked for before the adverts were initialised");
    note(AdKind::Banner, adresult::kNotAvailable);
    return;
  }
  // A repeat at the same position ends here, after "requested" was noted. A new position loads
  // again, and if that fails the old banner stays where it was.
  if (bannerShown_ && bannerPosition_ == position) return;
  if (!loadNow(AdKind::Banner)) {
    note(AdKind::Banner, adresult::kNotAvailable);
    return;
  }
  bannerShown_ = true;
  bannerPosition_ = position;
  note(AdKind::Banner, adresult::kShown);
  presentationChanged();
}

void AdsProvider::hideBanner() {
  if (!bannerShown_) return;
  bannerShown_ = false;
  note(AdKind::Banner, adresult::kHidden);
  presentationChanged();
}

void AdsProvider::requestInterstitial() {
  if (interstitialReady_) return;
  if (!initialized_) {
    note(AdKind::Interstitial, adresult::kLoadFailed);
    return;
  }
  interstitialReady_ = loadNow(AdKind::Interstitial);
  note(AdKind::Interstitial, interstitialReady_ ? adresult::kLoaded : adresult::kLoadFailed);
}

void AdsProvider::requestRewardedVideo() {
  if (rewardedReady_) return;
  if (!initialized_) {
    note(AdKind::Rewarded, adresult::kLoadFailed);
    return;
  }
  rewardedReady_ = loadNow(AdKind::Rewarded);
  note(AdKind::Rewarded, rewardedReady_ ? adresult::kLoaded : adresult::kLoadFailed);
}

void AdsProvider::showInterstitial() {
  note(AdKind::Interstitial, adresult::kRequested);
  // Gives a failed preload another chance: the trace then reads requested, loaded, shown. Skipped
  // while another advert is up, since this show is refused anyway.
  if (initialized_ && screen_ == Screen::None) requestInterstitial();
  if (!initialized_ || screen_ != Screen::None || !interstitialReady_) {
    note(AdKind::Interstitial, adresult::kNotAvailable);
    return;
  }
  interstitialReady_ = false;
  screen_ = Screen::Interstitial;
  note(AdKind::Interstitial, adresult::kShown);
  presentationChanged();
}

void AdsProvider::showRewardedVideo(RewardedCallback done) {
  note(AdKind::Rewarded, adresult::kRequested);
  if (initialized_ && screen_ == Screen::None) requestRewardedVideo();
  if (!initialized_ || screen_ != Screen::None || !rewardedReady_) {
    note(AdKind::Rewarded, adresult::kNotAvailable);
    deliver(done, {RewardedOutcome::NotAvailable, {}});
    return;
  }
  // One load pays for one show; the flag must drop or the next request would return early without
  // loading.
  rewardedReady_ = false;
  pending_ = std::move(done);
  screen_ = Screen::Rewarded;
  note(AdKind::Rewarded, adresult::kShown);
  presentationChanged();
}

void AdsProvider::closeInterstitial() {
  if (screen_ != Screen::Interstitial) return;
  screen_ = Screen::None;
  note(AdKind::Interstitial, adresult::kClosed);
  presentationChanged();
  requestInterstitial();
}

void AdsProvider::finishRewarded(bool watchedToEnd) {
  if (screen_ != Screen::Rewarded) return;
  screen_ = Screen::None;
  // Taken out first: the callback may ask for the next video at once.
  RewardedCallback done = std::move(pending_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  pending_ = nullptr;
  note(AdKind::Rewarded, watchedToEnd ? adresult::kCompleted : adresult::kSkipped);
  presentationChanged();
  requestRewardedVideo();
  // Comes last, when the screen is free and the next preload has been tried, so the callback can
  // start another video.
  deliver(done, {watchedToEnd ? RewardedOutcome::Completed : RewardedOutcome::Skipped, advertiser()});
}

}  // namespace pv
