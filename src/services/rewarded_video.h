// `RewardedVideo`: one rewarded-video button of the level and shop popups. `showRewardedAds()`
// (the button's action) reports "level N show rewarded", plays a video and, when it was watched to
// the end, pays `currentReward` and reports "level N rewarded showed"; otherwise it reports
// "level N no rewarded" and logs "No Reward". N is "OpenLevel", read before the request and again at
// the end.
//
// Rewards: GetLifes shows the reward popup with the life picture, refills the lives and closes the
// life shop; GetGems shows it with the coin picture, adds 50000 coins and closes the coin shop;
// GetGoOn continues the level through the out-of-moves offer (10 more moves); GetStars and
// GetShields pay nothing. The reward is the one the button held when the video was asked for, and it
// is paid even if the popup has closed meanwhile. Main thread only.
#pragma once
#include "engine/object/component.h"
#include "services/rewarded_ads_type.h"

namespace pv {

class RewardedVideo : public Component {
 public:
  RewardedAdsType currentReward = RewardedAdsType::GetGems;

  /// The button action.
  void showRewardedAds();
  /// Direct rewards, without a video: the coin reward with `addCoins` coins, the life reward, and
  /// the level continued.
  void getCoins(int addCoins);
  void GetLifes();
  void continuePlay();

  /// Pays what a completed video of `reward` pays (the popup, the economy, the shop or the offer).
  static void payReward(RewardedAdsType reward);
};

}  // namespace pv
