// What the rewarded videos ask of the menus (the menu manager's reward popup, the shops and the
// out-of-moves offer), as one process-wide set of hooks in the manner of levelLinks().
//
// Each hook starts with a safe default and is filled in by the menus when they wake, with the
// popup's object as owner so that it lapses when the popup goes:
//   rewardPopup       the menu manager's `RewardPopup` object (carries a RewardIcon); default none,
//                     and then no reward popup is shown (the reward is still paid)
//   closeLifeShop     `closeMenu` of `MenuLifeShop`; default: nothing
//   closeCurrencyShop `closeMenu` of `MenuCurrencyShop`; default: nothing
//   goOnFailed        `goOnFailed` of `PreFailedBanner` (10 more moves, WaitAfterClose, offer
//                     closed); default: logs that there is no offer to continue, pays nothing
// Main thread only.
#pragma once
#include "level/level_hook.h"

namespace pv {

class SceneObject;

struct AdsLinks {
  AdsLinks();

  LevelHook<SceneObject*()> rewardPopup;
  LevelHook<void()> closeLifeShop;
  LevelHook<void()> closeCurrencyShop;
  LevelHook<void()> goOnFailed;
};

/// The run's hooks.
AdsLinks& adsLinks();
/// Every hook back to its default (a fresh process, for tests).
void resetAdsLinks();

}  // namespace pv
