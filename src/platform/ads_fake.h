// Adverts for tests: the test decides whether each kind has an advert to show, and how a rewarded
// video ends: at once with a chosen outcome, or only when the test calls finishRewarded().
// Every (kind, result) the provider reports is kept in order.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"

namespace pv {

class FakeAds : public AdsProvider {
 public:
  /// Whether the network has an advert of each kind (indexed by AdKind).
  bool fill[3] = {true, true, true};
  /// Set: a shown rewarded video ends at once, watched to the end (true) or skipped (false).
  /// Unset: it stays on screen until finishRewarded().
  std::optional<bool> rewardedWatched;
  /// Set: a shown interstitial closes at once.
  bool interstitialClosesAtOnce = false;

  /// "kind:result" lines, in order.
  const std::vector<std::string>& events() const { return events_; }
  int count(std::string_view kindColonResult) const;
  void clearEvents() { events_.clear(); }

 protected:
  bool load(AdKind kind) override { return fill[int(kind)]; }
  std::string advertiser() const override { return "fake"; }
  void presentationChanged() override;
  void noted(AdKind kind, std::string_view result) override;

 private:
  std::vector<std::string> events_;
};

}  // namespace pv
