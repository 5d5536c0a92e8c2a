// `Pot`: a catcher at the bottom of the level. A falling bubble that drops into it pops there: it
// scores and counts like any destroyed bubble (a pet still counts for the goal once), but sets off no
// powerup. The catcher needs a trigger collider on its object. Main thread only.
#pragma once
#include "engine/object/component.h"

namespace pv {

class Pot : public Component {
 protected:
  void onTriggerBegin(const Collision& c) override;
};

/// Removes a fallen bubble once it is far below the field (y at most −16) and no longer in the grid
/// container. Added to a bubble when it starts to fall.
class FallenBallRemover : public Component {
 public:
  static constexpr float kRemoveBelowY = -16.f;

 protected:
  void onFrame() override;
};

}  // namespace pv
