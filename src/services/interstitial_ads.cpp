/*
 * Counts level states against the settings rows and asks for an interstitial when a count reaches
 * a multiple of its row's threshold. The first instance to wake registers itself in THIS and
 * survives scene loads. Later ones mark themselves duplicate, skip the subscription and are
 * destroyed.
 */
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
  statusSub_ = LevelStateSubscription(LevelStateMachine::onStatus, [this](LevelState s) { checkAdsEvents(s); });
}

void InterstitialAds::onDisable() { statusSub_.reset(); }

void InterstitialAds::onDestroy() {
  statusSub_.reset();
  // A duplicate being destroyed must not clear the registration of the instance that stays.
  if (THIS.get() == this) THIS = {};
}

void InterstitialAds::checkAdsEvents(LevelState state) {
  GameSettings* settings = GameSettings::THIS.get();
  if (!settings) return;
  for (AdItem& row : settings->adsEvents) {
    if (row.gameEvent != int(state)) continue;
    // Stops at INT_MAX because signed overflow is undefined; the count is kept in the settings
    // row, so it does not restart with this component.
    if (row.calls < INT_MAX) ++row.calls;
    if (row.callsThreshold > 0 && row.calls % row.callsThreshold == 0 && row.adType == AdType::Interstitial) showAds();
  }
}

void InterstitialAds::showAds() { platform().ads->showInterstitial(); }

void InterstitialAds::showAdByType(AdType adType) {
  if (adType == AdType::Interstitial) showAds();
}

InterstitialAds& InterstitialAds::ensure(Scene& scene) {
  if (THIS) return *THIS;
  return scene.createObject(kObjectName).addComponent<InterstitialAds>();
}

}  // namespace pv
