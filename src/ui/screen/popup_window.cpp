/*
 * Feeds the inherited pop-in from this class's tuned values and adds a spin; closing is a separate
 * scale tween. Both hooks first cancel the tweens held here, so opening and closing never fight
 * over the object.
 */
#include "ui/screen/popup_window.h"

#include "engine/anim/tween_manager.h"
#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

void PopupWindow::killMotion() {
  TweenManager& tweens = scene().engine().tweens();
  tweens.kill(spin_);
  tweens.kill(close_);
  spin_ = close_ = {};
}

void PopupWindow::onEnable() {
  killMotion();
  // The opening starts at the closed scale, so the pair is swapped here.
  startScale = endScaleValue;
  endScale = startScaleValue;
  duration = durationStartScale;
  ease = startEase;
  UIPopIn::onEnable();
  object().setLocalRotation(0.f);
  spin_ = scene().engine().tweens().rotateTo(object(), 360.f, kSpinSeconds).from(0.f).unscaled();
}

void PopupWindow::onDisable() {
  killMotion();
  // The turn is over or cut short: a popup always rests upright.
  object().setLocalRotation(0.f);
  close_ = scene().engine().tweens().scaleTo(object(), endScaleValue, durationEndScale).ease(endEase).unscaled();
}

}  // namespace pv
