// PopupWindow: the tuned opening and closing motion of a popup, on top of the engine's pop-in.
//
// When shown, the popup spins one full turn about the view axis in 0.25 s (local rotation 0 → 360,
// a whole turn, not the shortest way) while its scale runs from the closed scale `endScaleValue`
// to the open scale `startScaleValue` over `durationStartScale` along `startEase`. When hidden,
// its scale eases back to `endScaleValue` over `durationEndScale` along `endEase`, so the next
// opening starts from the closed size. All of it runs on unscaled time, so popups move while the
// game is paused. Durations in seconds; values come from the scene data.
//
// The popup always ends its opening at the open scale: the opening scale and the closing scale are
// not tweened against each other (run at once they would fight over the scale, and a closing tween
// longer than the opening one would leave the popup shrunk to its closed size while shown).
#pragma once
#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/ui/ui_pop_in.h"

namespace pv {

class PopupWindow : public UIPopIn {
 public:
  static constexpr float kSpinSeconds = 0.25f;

  float startScaleValue = 1.f;
  float durationStartScale = 0.35f;
  Ease startEase = Ease::OutBack;
  float endScaleValue = 0.f;
  float durationEndScale = 0.2f;
  Ease endEase = Ease::InBack;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void killMotion();
  TweenId spin_, close_;
};

}  // namespace pv
