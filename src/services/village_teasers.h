// `VillageTeasers`: the attack and steal teasers of the village. When its scene starts it
// initialises the notification package, withdrawing every notification scheduled before. Each time
// the application loses focus it draws the attack delay from [min, max) whole hours, then the steal
// delay from its own range, and, when the village notifications are on, schedules two repeating
// teasers: a rival name + " attacked your village!" every attack delay and a rival name +
// " Stole from you" every steal delay, the names drawn independently from `allNamesEnemy`.
//
// The delays are drawn even while the gate is off, so the random sequence does not depend on the
// switch. An empty name list is a scene-data error: it is logged and no teaser is scheduled. A range
// whose maximum is not above its minimum gives the minimum. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "engine/object/component.h"

namespace pv {

class VillageTeasers : public Component {
 public:
  int minAttackDelayNotification = 4, maxAttackDelayNotification = 12;  // hours, maximum excluded
  int minStealDelayNotification = 6, maxStealDelayNotification = 18;    // hours, maximum excluded
  std::vector<std::string> allNamesEnemy;
  int attackDelayNotification = 0, stealDelayNotification = 0;  // present in the scene data, not read

  /// The focus handler (true when the application gains focus; only a loss schedules).
  void onFocus(bool focused);

 protected:
  void onStart() override;
  void onAppFocus(bool focused) override { onFocus(focused); }
};

}  // namespace pv
