// AutoDestroy: removes its object `sec` seconds of game time after the object is shown (a burst of
// stars, a short notice). Showing it again schedules another removal; the earliest one wins.
#pragma once
#include "engine/object/component.h"

namespace pv {

class AutoDestroy : public Component {
 public:
  float sec = 1.f;

  /// Hides the object (an action for buttons and animation keys); the removal stays scheduled.
  void hide();

 protected:
  void onEnable() override;
};

}  // namespace pv
