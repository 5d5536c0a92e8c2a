/*
 * Pays out coins, either after a rewarded video or directly, and closes the currency shop through
 * adsLinks().
 */
#include "ui/ads/rewarded_video_main.h"

#include "engine/core/log.h"
#include "platform/services.h"
#include "ui/ads/ad_rewards.h"
#include "ui/ads/ads_links.h"
#include "ui/ads/reward_icon.h"

namespace pv {

void RewardedVideoMain::ShowRewardedAds() {
  // The callback captures nothing, so it does not depend on this object when the result arrives.
  // Only a completed view pays.
  platform().ads->showRewardedVideo([](const RewardedResult& r) {
    adreward::logClosed(r);
    if (r.completed()) {
      adreward::addCoins(adreward::kVideoCoins);
      adsLinks().closeCurrencyShop();
      adreward::showRewardPopup(RewardIcon::kCoins);
    } else {
      log::info("No Reward");
    }
  });
}

void RewardedVideoMain::GetCoins(int addCoins) {
  adreward::showRewardPopup(RewardIcon::kCoins);
  adreward::addCoins(addCoins);
  adsLinks().closeCurrencyShop();
}

void RewardedVideoMain::ClosePopMoreCoins() { adsLinks().closeCurrencyShop(); }

}  // namespace pv
