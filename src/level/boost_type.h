// `BoostType`: the three boosts the player buys with gems. The values index the boost shop's lists
// and name the boost pictures, so they are level data that the art, the shop and the level share.
#pragma once

namespace pv {

enum class BoostType : int { ExtraSwitchBallsBoost = 0, ColorBallBoost = 1, AimBoost = 2 };

}  // namespace pv
