// EnvironmentButtons: a decoration of the map or the village that plays its own animation when its
// child "Button" (a clickable sprite: a WorldClickable with a collider) is clicked.
//
// On wake it wires the child's click to the Animator on this object, entering the state
// `animationState` (restarting it when it is already playing). Without the child or the animator
// it logs a warning and the decoration stays still.
#pragma once
#include <string>

#include "engine/object/component.h"

namespace pv {

class EnvironmentButtons : public Component {
 public:
  std::string animationState = "Play";

  /// What a click does.
  void playAnimation();

 protected:
  void onWake() override;
};

}  // namespace pv
