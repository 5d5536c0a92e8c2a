// UIPopIn: pops its object in when it is shown: the scale grows from `startScale` past 1 (by
// `overshoot`) and settles at 1 over `duration` seconds of unscaled time, so popups keep their
// motion while the game is paused. Put it on a popup's root.
//
// With a `delay` the object stays hidden (scale 0) that long first, so what lies behind it can be
// seen for a moment (the riddle's hero cheering before the win window).
//
// A popup with tuned motion may settle at another scale (`endScale`) and follow one of the engine's
// easing curves (`ease`) instead of the built-in back-out; it then runs from `startScale` to
// `endScale` along that curve.
#pragma once
#include <optional>

#include "engine/anim/ease.h"
#include "engine/object/component.h"

namespace pv {

class UIPopIn : public Component {
 public:
  float duration = 0.3f;
  float startScale = 0.6f;
  float overshoot = 1.7f;  // back-out easing strength
  float endScale = 1.f;    // the scale it settles at
  float delay = 0.f;       // seconds hidden before the pop starts
  std::optional<Ease> ease;  // replaces the back-out curve when set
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
