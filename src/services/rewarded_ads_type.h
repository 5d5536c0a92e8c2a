// What a watched rewarded video pays. Stored by number in scene data: never renumber.
#pragma once

namespace pv {

enum class RewardedAdsType : int {
  GetLifes = 0,    // refill the lives
  GetGems = 1,     // 50000 coins
  GetGoOn = 2,     // continue the level with 10 more moves
  GetStars = 3,    // nothing
  GetShields = 4,  // nothing
};

}  // namespace pv
