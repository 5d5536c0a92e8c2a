// The pieces the rewarded-video buttons are made of: reading the level number, reporting an
// analytics event, showing the reward popup, paying coins or lives into the economy. They reach
// the economy and the menus through their singletons and adsLinks(), never through the button that
// asked, so a reward is paid even when its popup has gone by the time the video ends. Main thread only.
#pragma once
#include <string>

#include "platform/ads.h"

namespace pv::adreward {

/// Coins a watched coin video pays.
inline constexpr int kVideoCoins = 50000;

/// "OpenLevel" (no default, so 0; 0 too when no engine runs).
int openLevel();
/// Reports an analytics event.
void report(const std::string& event);
/// The line every rewarded completion logs: "Closed rewarded from: " + advertiser +
/// " -> Completed " + "True" or "False".
void logClosed(const RewardedResult& r);
/// Sets the reward popup's picture and text by index, then activates it (nothing without a popup).
void showRewardPopup(int index);
/// `addGems(coins)` on the economy (logged and skipped without one).
void addCoins(int coins);
/// `restoreLives()` on the economy (logged and skipped without one).
void refillLives();

}  // namespace pv::adreward
