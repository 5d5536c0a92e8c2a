// `AdOverlay`: what the desktop adverts (platform/ads_desktop.h) look like in the running scene. A
// canvas above everything (sorting order kSortingOrder) on an object that survives scene loads, with
//   - "AdBanner": a strip along the bottom edge while the banner is shown;
//   - "AdInterstitial": a dimmed screen with a card (picture, title, text, "AdAction"), closed by its
//     corner button "CloseAd" or by "AdAction";
//   - "AdRewarded": the same card as a "video": floating bubbles, a progress bar, a countdown ring,
//     and "SkipAd" (ends it without a reward); once the time has run out "SkipAd" gives way to
//     "CloseAd" ("Collect reward"), which ends it as completed.
// Screens and cards block every press behind them; the banner blocks presses on itself only.
//
// The overlay is made in the active scene the first time the adverts have something to show
// (attach() makes the provider call present()), and counts the rewarded video's time with the
// frames' unscaled time. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/component.h"

namespace pv {

class DesktopAds;
class Engine;
class UIImage;
class UIText;

class AdOverlay : public Component {
 public:
  inline static Ref<AdOverlay> Instance;
  static constexpr const char* kObjectName = "AdsCanvas";
  static constexpr int kSortingOrder = 30000;

  /// Makes `ads` call present() whenever what it shows changes.
  static void attach(DesktopAds& ads);
  /// Shows what the run's desktop adverts show, making the overlay in the active scene if needed.
  /// Nothing when the run's adverts are not desktop adverts, or when there is no scene.
  static void present(Engine& engine);

  /// Brings the banner and the cards in line with the adverts.
  void refresh();

 protected:
  void onWake() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  struct Card {
    ObjectHandle root;
    Ref<UIImage> picture;
    Ref<UIText> title, text;
  };

  static DesktopAds* desktopAds();
  void build();
  Card buildCard(const char* name, bool rewarded);
  /// The interstitial or rewarded card, built on first use.
  Card& card(bool rewarded);
  void fillCard(Card& card, uint64_t serial);
  void animate(const DesktopAds& ads);

  ObjectHandle banner_;
  Ref<UIText> bannerText_;
  Card interstitial_, rewarded_;
  ObjectHandle action_;
  Ref<UIImage> ringFill_, progressFill_;
  Ref<UIText> countdown_, status_;
  ObjectHandle skip_, collect_;
  std::vector<ObjectHandle> bubbles_;
  std::vector<Vec2> bubbleHomes_;
  double clock_ = 0;
  int bannerLine_ = 0;
  double bannerSince_ = 0;
  uint64_t filledSerial_ = 0;
  bool built_ = false;
};

}  // namespace pv
