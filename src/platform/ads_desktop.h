// Desktop adverts: the game's own house adverts, with no network. The banner, the interstitial card
// and the rewarded "video" (a card with a countdown) are drawn in the running scene by a view that
// the program installs (services/ad_overlay.h); this class is their state, so it runs without an
// engine too.
//
// A rewarded video lasts `rewardedSeconds` of real time, counted by advance(). Until then the
// player may skip it ("SkipAd": skipped, no reward); once it has run out the card offers to close
// ("CloseAd": completed). An interstitial closes at any time ("CloseAd"). Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ads.h"

namespace pv {

class DesktopAds : public AdsProvider {
 public:
  /// Length of a rewarded video, seconds.
  double rewardedSeconds = 5.0;

  /// Called after the banner or the full-screen advert appeared or went away (the view redraws).
  void setChangeListener(std::function<void()> f) { changed_ = std::move(f); }

  /// Real time passing while a rewarded video plays (negative or non-finite values are ignored).
  void advance(double seconds);
  /// Seconds of the rewarded video still to watch (0 when none plays or it has run out).
  double rewardedRemaining() const;
  /// 0..1 of the rewarded video watched.
  double rewardedProgress() const;
  /// The rewarded video on screen has been watched to the end.
  bool rewardedWatched() const;

  /// The skip button: ends a rewarded video early (no reward), or as completed once watched.
  void skipAd();
  /// The close button: closes an interstitial, or a rewarded video that was watched to the end.
  void closeAd();

  /// Counts full-screen adverts shown; the view picks which house advert to draw by it.
  uint64_t showSerial() const { return serial_; }

  static constexpr const char* kAdvertiser = "Popvale house ads";

 protected:
  bool load(AdKind) override { return true; }
  std::string advertiser() const override { return kAdvertiser; }
  void presentationChanged() override;

 private:
  std::function<void()> changed_;
  double watched_ = 0.0;
  Screen last_ = Screen::None;
  uint64_t serial_ = 0;
};

}  // namespace pv
