#include "economy/level_reward.h"

#include <algorithm>

#include "economy/economy.h"
#include "economy/economy_keys.h"
#include "engine/core/log.h"
#include "engine/store/pref_store.h"

namespace pv::levelreward {

Payout payoutFor(int levelStars) {
  if (levelStars == 3) return {3, 120000};
  if (levelStars == 2) return {2, 80000};
  return {1, 40000};
}

void owe(PrefStore& prefs, int levelStars) {
  // 0 and 1 pay alike; the debt is kept as the stars that pay it.
  const int stars = std::clamp(levelStars, 1, 3);
  if (owedStars(prefs) < stars) prefs.setInt(prefkeys::kLevelRewardOwed, stars);
}

int owedStars(const PrefStore& prefs) {
  if (!prefs.has(prefkeys::kLevelRewardOwed)) return 0;
  // A damaged store may hold anything: pay no more than the best reward, and nothing for nonsense.
  const int v = prefs.getInt(prefkeys::kLevelRewardOwed);
  return v >= 1 ? std::min(v, 3) : 0;
}

Payout payOwed(Economy& eco, PrefStore& prefs, const std::function<void(const Payout&)>& beforeCoins) {
  const int stars = owedStars(prefs);
  const bool recorded = prefs.has(prefkeys::kLevelRewardOwed);
  if (recorded) prefs.deleteKey(prefkeys::kLevelRewardOwed);
  if (stars == 0) {
    if (recorded) prefs.save();
    return {};
  }
  const Payout p = payoutFor(stars);
  if (beforeCoins) beforeCoins(p);
  // The cleared debt, the stars and the coins are saved in one transaction: a kill can never keep
  // one without the others.
  eco.addReward(p.stars, p.coins);
  log::info("level reward paid: {} stars and {} coins", p.stars, p.coins);
  return p;
}

}  // namespace pv::levelreward
