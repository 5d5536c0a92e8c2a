// The reward of a won level (stars and coins, by the level's star count), kept as a debt in the
// preference store from the moment the level's pets are free until it is paid, once.
//
// The win sequence records the debt as the level is won and raises it while the bonus shots add
// stars; the level-complete window pays it at the end of its count-up or on any way out of it. A
// run that ends before the window has paid (the game closed during the bonus shots or while the
// window opens, a crash, a kill) leaves the debt in the store: the economy pays it when the
// application quits, or else when an economy next wakes, so the reward is never lost and never
// paid twice. Main thread only.
#pragma once
#include <functional>

namespace pv {

class Economy;
class PrefStore;

namespace levelreward {

struct Payout {
  int stars = 0;  // added to the economy's stars
  int coins = 0;  // added to its coins
};

/// The reward of a level won with `levelStars` stars: 3 → {3, 120000}, 2 → {2, 80000}, any other
/// value → {1, 40000}.
Payout payoutFor(int levelStars);

/// Records that a level won with `levelStars` stars owes its reward, or raises a debt of fewer
/// stars (a debt never shrinks). Written, not saved: the caller saves with its own writes.
void owe(PrefStore& prefs, int levelStars);
/// The star count whose reward is owed (1..3); 0 when nothing is owed.
int owedStars(const PrefStore& prefs);

/// Pays the debt into `eco` and clears it: `beforeCoins` is told what is being paid, then the stars,
/// the coins and the cleared debt are stored and saved together. Returns what was paid; {0, 0} when
/// nothing was owed.
Payout payOwed(Economy& eco, PrefStore& prefs, const std::function<void(const Payout&)>& beforeCoins = {});

}  // namespace levelreward
}  // namespace pv
