/*
 * Ends an advert from inside its own presentation change when the test has preset an outcome, and
 * keeps reported results as "kind:result" lines, which count() compares whole.
 */
#include "platform/ads_fake.h"

#include <algorithm>

namespace pv {

int FakeAds::count(std::string_view kindColonResult) const {
  return int(std::count(events_.begin(), events_.end(), kindColonResult));
}

void FakeAds::noted(AdKind kind, std::string_view result) {
  events_.push_back(std::string(adKindName(kind)) + ":" + std::string(result));
}

void FakeAds::presentationChanged() {
  if (screen() == Screen::Rewarded && rewardedWatched) finishRewarded(*rewardedWatched);
  else if (screen() == Screen::Interstitial && interstitialClosesAtOnce) closeInterstitial();
}

}  // namespace pv
