#include "economy/notification_switches.h"

#include "economy/init_script.h"
#include "engine/store/pref_store.h"
#include "sound/audio_settings_keys.h"

namespace pv {

bool loadNotificationSwitches(const PrefStore& prefs) {
  if (prefs.has(audiokeys::kNotificationReward) && prefs.has(audiokeys::kNotificationStatusVillage)) {
    InitScript::notificationReward = prefs.getInt(audiokeys::kNotificationReward) == 0;
    InitScript::notificationStatusVillage = prefs.getInt(audiokeys::kNotificationStatusVillage) == 0;
    return true;
  }
  InitScript::notificationReward = InitScript::notificationStatusVillage = true;
  return false;
}

}  // namespace pv
