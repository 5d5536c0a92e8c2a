/*
 * Simulates full-screen adverts with a clock: advance() adds watched time to a rewarded video, and
 * the queries derive the rest from it. Reaching the end does not close the video; skipAd() or
 * closeAd() must do that.
 */
#include "platform/ads_desktop.h"

#include <algorithm>
#include <cmath>

namespace pv {

void DesktopAds::presentationChanged() {
  // Banner changes arrive here too; comparing with last_ keeps them from resetting the watched
  // time.
  if (screen() != last_) {
    if (screen() != Screen::None) ++serial_;
    watched_ = 0.0;
    last_ = screen();
  }
  if (changed_) changed_();
}

void DesktopAds::advance(double seconds) {
  if (screen() != Screen::Rewarded || !std::isfinite(seconds) || seconds <= 0) return;
  double length = std::max(rewardedSeconds, 0.0);
  watched_ += seconds;
  // Frame times do not add up to whole seconds exactly (300 × 1/60 < 5): a hair short is the end.
  if (watched_ >= length - 1e-6) watched_ = length;
}

double DesktopAds::rewardedRemaining() const {
  if (screen() != Screen::Rewarded) return 0.0;
  return std::max(rewardedSeconds - watched_, 0.0);
}

double DesktopAds::rewardedProgress() const {
  if (screen() != Screen::Rewarded) return 0.0;
  // A length of zero or less counts as fully watched, which also avoids dividing by zero.
  return rewardedSeconds > 0 ? std::clamp(watched_ / rewardedSeconds, 0.0, 1.0) : 1.0;
}

bool DesktopAds::rewardedWatched() const { return screen() == Screen::Rewarded && rewardedRemaining() <= 0.0; }

void DesktopAds::skipAd() {
  if (screen() == Screen::Rewarded) finishRewarded(rewardedWatched());
}

void DesktopAds::closeAd() {
  if (screen() == Screen::Interstitial) closeInterstitial();
  else if (rewardedWatched()) finishRewarded(true);
}

}  // namespace pv
