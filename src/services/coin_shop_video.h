// `CoinShopVideo`: the coin video of the coin shop. `ShowRewardedAds()` plays a video; when it
// was watched to the end, 50000 coins are added, the coin shop closes and the reward popup shows the
// coin picture; otherwise "No Reward" is logged. No analytics. `GetCoins` pays without a video,
// `ClosePopMoreCoins` closes the shop. Main thread only.
#pragma once
#include "engine/object/component.h"

namespace pv {

class CoinShopVideo : public Component {
 public:
  void ShowRewardedAds();
  void GetCoins(int addCoins);
  void ClosePopMoreCoins();
};

}  // namespace pv
