// AudioSettingsUI: makes a switch of the settings popup show the stored setting when the popup
// opens. What it shows depends on its object's name; the object's first child is the switch's off
// indicator:
//   "MusicOn"         the indicator shows when "Music" is 0.0;
//   "SoundOn"         "Sound" not 0: "soundVolume" 1.0 dB, indicator hidden; else −80.0 dB, shown;
//   "NotificationOn"  with both "NotificationReward" and "NotificationStatusVillage" stored, the
//                     notification flags of Economy take them (a flag is on when its key is 0;
//                     both are logged as "notificationReward_True" and the like) and the
//                     indicator shows unless both are on; with either key missing both flags are on
//                     and the indicator hidden;
//   any other name    nothing.
// It acts each time its object is shown. The notification flags follow the same rule at every wake of
// the economy (economy/notification_switches.h).
#pragma once
#include "engine/object/component.h"

namespace pv {

class AudioSettingsUI : public Component {
 public:
  /// Shows the stored setting now.
  void refresh();

 protected:
  void onEnable() override;
};

}  // namespace pv
