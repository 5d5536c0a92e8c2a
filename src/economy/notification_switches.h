// The two notification switches of the economy (`Economy::notificationReward` gates the
// comeback, daily-spin and new-building notifications; `Economy::notificationStatusVillage` the
// attack and steal teasers).
//
// Both are on at every launch. The player's choice is kept in "NotificationReward" and
// "NotificationStatusVillage" (1 = off); the settings popup's switch writes both. When both keys are
// stored, the switches take them; with either missing (a new player, or one who never touched the
// switch) both are on. The economy applies this at every wake, so a switch the player turned off
// stays off in the next run, and the settings popup's "NotificationOn" toggle applies it again when
// it is shown. Main thread only.
#pragma once

namespace pv {

class PrefStore;

/// Sets both switches from the store as above; true when both keys were stored.
bool loadNotificationSwitches(const PrefStore& prefs);

}  // namespace pv
