/*
 * Plays a rewarded video and pays for it, reporting each stage with the open level's number.
 * showRewardedAds hands the platform a callback, which reaches payReward only when the result is
 * completed; the direct methods give the same kinds of reward without a video.
 */
#include "services/rewarded_video.h"

#include <string>

#include "engine/core/log.h"
#include "platform/services.h"
#include "services/ad_rewards.h"
#include "services/ads_links.h"
#include "services/reward_icon.h"

namespace pv {

void RewardedVideo::showRewardedAds() {
  adreward::report("level " + std::to_string(adreward::openLevel()) + " show rewarded");
  // Copied to a local so that the callback captures only this value and never `this`; the
  // component may be gone when the video ends.
  RewardedAdsType reward = currentReward;
  platform().ads->showRewardedVideo([reward](const RewardedResult& r) {
    adreward::logClosed(r);
    std::string level = "level " + std::to_string(adreward::openLevel());
    if (r.completed()) {
      payReward(reward);
      adreward::report(level + " rewarded showed");
    } else {
      adreward::report(level + " no rewarded");
      log::info("No Reward");
    }
  });
}

void RewardedVideo::payReward(RewardedAdsType reward) {
  switch (reward) {
    case RewardedAdsType::GetLifes:
      adreward::showRewardPopup(RewardIcon::kLives);
      adreward::refillLives();
      adsLinks().closeLifeShop();
      break;
    case RewardedAdsType::GetGems:
      adreward::showRewardPopup(RewardIcon::kCoins);
      adreward::addCoins(adreward::kVideoCoins);
      adsLinks().closeCurrencyShop();
      break;
    case RewardedAdsType::GetGoOn:
      adsLinks().goOnFailed();
      break;
    // Listed by name rather than under a default, so a compiler can warn when a new kind is not
    // handled.
    case RewardedAdsType::GetStars:
    case RewardedAdsType::GetShields:
      break;
  }
}

void RewardedVideo::getCoins(int addCoins) {
  adreward::showRewardPopup(RewardIcon::kCoins);
  adreward::addCoins(addCoins);
  adsLinks().closeCurrencyShop();
}

void RewardedVideo::GetLifes() {
  adreward::showRewardPopup(RewardIcon::kLives);
  adreward::refillLives();
  adsLinks().closeLifeShop();
}

void RewardedVideo::continuePlay() { adsLinks().goOnFailed(); }

}  // namespace pv
