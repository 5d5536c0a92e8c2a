/*
 * Copies the stored pair into Economy's static switches, or turns both on unless both keys exist.
 */
#include "economy/notification_switches.h"

#include "economy/economy.h"
#include "engine/store/pref_store.h"
#include "sound/audio_settings_keys.h"

namespace pv {

bool loadNotificationSwitches(const PrefStore& prefs) {
  if (prefs.has(audiokeys::kNotificationReward) && prefs.has(audiokeys::kNotificationStatusVillage)) {
    // Stored values are inverted: 0 means on. A lone stored 1 is ignored, because the pair is
    // taken together or not at all.
    Economy::notificationReward = prefs.getInt(audiokeys::kNotificationReward) == 0;
    Economy::notificationStatusVillage = prefs.getInt(audiokeys::kNotificationStatusVillage) == 0;
    return true;
  }
  Economy::notificationReward = Economy::notificationStatusVillage = true;
  return false;
}

}  // namespace pv
