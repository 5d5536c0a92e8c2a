// `CoinShopVideo`: the coin video of the coin shop. `showRewardedAds()` plays a video; when it
// was watched to the end, 50000 coins are added, the coin shop closes and the reward popup shows the
// coin picture; otherwise "No Reward" is logged. No analytics. `getCoins` pays without a video,
// `closePopMoreCoins` closes the shop. Main thread only.
#pragma once
#include "engine/object/component.h"

namespace pv {

class CoinShopVideo : public Component {
 public:
  void showRewardedAds();
  void getCoins(int addCoins);
  void closePopMoreCoins();
};

}  // namespace pv
