/*
 * Runs the coin shop's payouts through the shared reward helpers and menu hooks, keeping no state
 * in the component.
 */
#include "services/coin_shop_video.h"

#include "engine/core/log.h"
#include "platform/services.h"
#include "services/ad_rewards.h"
#include "services/ads_links.h"
#include "services/reward_icon.h"

namespace pv {

void CoinShopVideo::showRewardedAds() {
  // The callback captures nothing, not even this, so it can still pay out after the component is
  // destroyed.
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

void CoinShopVideo::getCoins(int addCoins) {
  adreward::showRewardPopup(RewardIcon::kCoins);
  adreward::addCoins(addCoins);
  adsLinks().closeCurrencyShop();
}

void CoinShopVideo::closePopMoreCoins() { adsLinks().closeCurrencyShop(); }

}  // namespace pv
