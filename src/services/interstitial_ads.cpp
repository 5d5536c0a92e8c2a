#include "services/interstitial_ads.h"

#include <climits>

#include "economy/game_settings.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "platform/services.h"
#include "play/level_state_machine.h"

namespace pv {

void InterstitialAds::onWake() {
  scene().dontDestroyOnLoad(&object());
  if (!THIS) {
    THIS = this;
  } else if (THIS.get() != this) {
    duplicate_ = true;
  }
  AdsProvider& ads = *platform().ads;
  ads.initialize();
  ads.showBanner(BannerPosition::Bottom, BannerType::Plain);
  if (duplicate_) scene().destroy(&object());
}

void InterstitialAds::onEnable() {
  if (duplicate_) return;
  statusSub_ = LevelStateSubscription(LevelStateMachine::OnStatus, [this](LevelState s) { CheckAdsEvents(s); });
}

void InterstitialAds::onDisable() { statusSub_.reset(); }

void InterstitialAds::onDestroy() {
  statusSub_.reset();
  if (THIS.get() == this) THIS = {};
}

void InterstitialAds::CheckAdsEvents(LevelState state) {
  GameSettings* settings = GameSettings::THIS.get();
  if (!settings) return;
  for (AdItem& row : settings->adsEvents) {
    if (row.gameEvent != int(state)) continue;
    if (row.calls < INT_MAX) ++row.calls;
    if (row.callsTreshold > 0 && row.calls % row.callsTreshold == 0 && row.adType == AdType::Interstitial) ShowAds();
  }
}

void InterstitialAds::ShowAds() { platform().ads->showInterstitial(); }

void InterstitialAds::ShowAdByType(AdType adType) {
  if (adType == AdType::Interstitial) ShowAds();
}

InterstitialAds& InterstitialAds::ensure(Scene& scene) {
  if (THIS) return *THIS;
  return scene.createObject(kObjectName).addComponent<InterstitialAds>();
}

}  // namespace pv
