// The local notifications the game schedules to bring the player back, with their texts, delays and
// gates. The triggers belong to the components that own them (the popup script's pause hook, the
// daily spin, the village's building marker, the teaser scheduler); each calls its function here.
//
// Gates are the economy's in-memory switches: `Economy::notificationReward` for the comeback,
// daily-spin and new-building notifications, `Economy::notificationStatusVillage` for the attack
// and steal teasers. A switched-off gate schedules nothing and cancels nothing. Icons are the
// package's defaults. Main thread only.
#pragma once
#include <string>

namespace pv {

class PrefStore;

namespace notify {
inline constexpr const char* kComebackTitle = "We need your help!";
inline constexpr const char* kComebackText = "Solve more puzzles now!";
inline constexpr double kFirstComebackHours = 6;
inline constexpr double kComebackHours = 24;
inline constexpr const char* kHasPlayedKey = "HasPlayed";

inline constexpr const char* kDailySpinTitle = "Daily Spin";
inline constexpr const char* kDailySpinText = "Come spin the wheel of fortune!";

inline constexpr const char* kNewBuildingTitle = "You have new building!";
inline constexpr const char* kNewBuildingText = "You unlocked a new building, come and upgrade";
inline constexpr double kNewBuildingHours = 2;

inline constexpr const char* kAttackTitleEnd = " attacked your village!";
inline constexpr const char* kAttackText = "Come back and revenge!";
inline constexpr const char* kStealTitleEnd = " Stole from you";
inline constexpr const char* kStealText = "Come back and rob money!";
/// Custom data of the teasers.
inline constexpr const char* kTeaserData = "true";
}  // namespace notify

/// The comeback reminder, for each application pause or resume event. Nothing while the reward
/// notifications are off or once `ranOnce2` is cleared. Otherwise 6 hours from now when "HasPlayed"
/// is 0 (then "HasPlayed" becomes 1 and the store is saved), else 24 hours; `ranOnce2` is cleared.
/// True when it scheduled.
bool scheduleComebackNotification(PrefStore& prefs, bool& ranOnce2);

/// "Daily Spin" after `delaySeconds` (the time until the next free spin), when the reward
/// notifications are on. True when it scheduled.
bool scheduleDailySpinNotification(double delaySeconds);

/// "You have new building!" in 2 hours, when the reward notifications are on. True when it scheduled.
bool scheduleNewBuildingNotification();

/// The two repeating teasers with the rival names and delays already chosen (hours); true when the
/// village notifications are on and they were scheduled.
bool scheduleTeasers(const std::string& attackRival, int attackHours, const std::string& stealRival, int stealHours);

}  // namespace pv
