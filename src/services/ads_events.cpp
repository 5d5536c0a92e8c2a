/*
 * Turns game-status changes into interstitial requests by counting them per settings row. onWake
 * settles which instance is registered in THIS, and onEnable subscribes only that one. Each status
 * then runs through CheckAdsEvents until disabling or destroying drops the subscription.
 */
#include "services/ads_events.h"

#include <climits>

#include "economy/level_editor_base.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "platform/services.h"
#include "play/game_event.h"

namespace pv {

void AdsEvents::onWake() {
  scene().dontDestroyOnLoad(&object());
  if (!THIS) {
    THIS = this;
  } else if (THIS.get() != this) {
    // onEnable reads this flag, so a duplicate does not subscribe and count the same status twice.
    duplicate_ = true;
  }
  AdsProvider& ads = *platform().ads;
  ads.initialize();
  ads.showBanner(BannerPosition::Bottom, BannerType::Plain);
  if (duplicate_) scene().destroy(&object());
}

void AdsEvents::onEnable() {
  if (duplicate_) return;
  statusSub_ = StatusSubscription(GameEvent::OnStatus, [this](GameState s) { CheckAdsEvents(s); });
}

void AdsEvents::onDisable() { statusSub_.reset(); }

void AdsEvents::onDestroy() {
  statusSub_.reset();
  if (THIS.get() == this) THIS = {};
}

void AdsEvents::CheckAdsEvents(GameState state) {
  LevelEditorBase* settings = LevelEditorBase::THIS.get();
  if (!settings) return;
  for (AdItem& row : settings->adsEvents) {
    if (row.gameEvent != int(state)) continue;
    if (row.calls < INT_MAX) ++row.calls;
    // With a threshold of 3, counts 3, 6 and 9 ask for an advert; testing for > 0 first avoids a
    // modulo by zero.
    if (row.callsTreshold > 0 && row.calls % row.callsTreshold == 0 && row.adType == AdType::Interstitial) ShowAds();
  }
}

void AdsEvents::ShowAds() { platform().ads->showInterstitial(); }

void AdsEvents::ShowAdByType(AdType adType) {
  if (adType == AdType::Interstitial) ShowAds();
}

AdsEvents& AdsEvents::ensure(Scene& scene) {
  if (THIS) return *THIS;
  return scene.createObject(kObjectName).addComponent<AdsEvents>();
}

}  // namespace pv
