// `InterstitialAds`: the ads hook. One lives for the whole run (it survives scene loads) and is reached
// through `THIS`. When created it initialises the adverts and asks for the bottom banner; while
// enabled it counts the level state machine's state changes against the interstitial table of the
// settings component (`GameSettings::adsEvents`) and shows an interstitial on every n-th entry of
// a row's state.
//
// A second InterstitialAds (a scene that carries its own) initialises the adverts and asks for the banner
// too, then removes its object without ever counting. The counts live in the table's rows for the
// whole run; they are never reset or saved. A row with a threshold of 0 never shows an advert.
// Main thread only.
//
// Appears in the scene data as the object "AdsEvents" (`kObjectName`).
#pragma once
#include "economy/economy_settings.h"
#include "engine/object/component.h"
#include "level/level_state.h"
#include "play/level_state_notification.h"

namespace pv {

class Scene;

class InterstitialAds : public Component {
 public:
  /// The surviving instance; false before the first wakes.
  inline static Ref<InterstitialAds> THIS;
  static constexpr const char* kObjectName = "AdsEvents";

  /// One state change: every row of the table for `state` counts it, and shows an interstitial
  /// when its count reaches a multiple of its threshold.
  void checkAdsEvents(LevelState state);
  /// Shows an interstitial.
  void showAds();
  /// `showAds` for `Interstitial`; nothing for any other kind.
  void showAdByType(AdType adType);

  /// `THIS`, or a new root object "AdsEvents" made in `scene` (it wakes at once unless the scene is
  /// being built).
  static InterstitialAds& ensure(Scene& scene);

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  LevelStateSubscription statusSub_;
  bool duplicate_ = false;
};

}  // namespace pv
