// UIPopIn: pops its object in when it is shown: the scale grows from `startScale` past 1 (by
// `overshoot`) and settles at 1 over `duration` seconds of unscaled time, so popups keep their
// motion while the game is paused. Put it on a popup's root.
#pragma once
#include "engine/object/component.h"

namespace pv {

class UIPopIn : public Component {
 public:
  float duration = 0.3f;
  float startScale = 0.6f;
  float overshoot = 1.7f;  // back-out easing strength
  bool playing() const { return playing_; }
  /// Scale at `t` (0..1) of the animation.
  float scaleAt(float t) const;

 protected:
  void onEnable() override;
  void onFrame() override;

 private:
  double start_ = 0;
  bool playing_ = false;
};

}  // namespace pv
