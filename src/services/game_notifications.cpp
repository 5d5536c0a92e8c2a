/*
 * Each function checks its in-memory gate first and, when it is open, hands the platform scheduler
 * a delay in seconds. The result says whether the request was made, not whether anything was
 * displayed.
 */
#include "services/game_notifications.h"

#include "economy/economy.h"
#include "engine/store/pref_store.h"
#include "platform/services.h"

namespace pv {

bool scheduleComebackNotification(PrefStore& prefs, bool& ranOnce2) {
  // A closed gate returns with ranOnce2 untouched, so a call after it opens can still schedule.
  if (!Economy::notificationReward || !ranOnce2) return false;
  double hours = notify::kComebackHours;
  // The first time gives 6 hours, sent as 21600 seconds; once the key is set, later calls use 24
  // hours, or 86400.
  if (prefs.getInt(notify::kHasPlayedKey) == 0) {
    hours = notify::kFirstComebackHours;
    prefs.setInt(notify::kHasPlayedKey, 1);
    prefs.save();
  }
  platform().notifications->send(notify::kComebackTitle, notify::kComebackText, hours * 3600.0, "", "", "");
  ranOnce2 = false;
  return true;
}

bool scheduleDailySpinNotification(double delaySeconds) {
  if (!Economy::notificationReward) return false;
  platform().notifications->send(notify::kDailySpinTitle, notify::kDailySpinText, delaySeconds, "", "", "");
  return true;
}

bool scheduleNewBuildingNotification() {
  if (!Economy::notificationReward) return false;
  platform().notifications->send(notify::kNewBuildingTitle, notify::kNewBuildingText,
                                 notify::kNewBuildingHours * 3600.0, "", "", "");
  return true;
}

bool scheduleTeasers(const std::string& attackRival, int attackHours, const std::string& stealRival, int stealHours) {
  if (!Economy::notificationStatusVillage) return false;
  NotificationScheduler& n = *platform().notifications;
  // Converted to double before multiplying, so large hour counts cannot overflow int; 5 hours
  // gives 18000 seconds, used for both delay and repeat.
  double a = double(attackHours) * 3600.0, s = double(stealHours) * 3600.0;
  n.sendRepeating(attackRival + notify::kAttackTitleEnd, notify::kAttackText, a, a, "", "", notify::kTeaserData);
  n.sendRepeating(stealRival + notify::kStealTitleEnd, notify::kStealText, s, s, "", "", notify::kTeaserData);
  return true;
}

}  // namespace pv
