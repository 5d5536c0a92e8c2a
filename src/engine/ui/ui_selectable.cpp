/*
 * Holds the pressed flag shared by pointer widgets and derives from it the tint and an eased
 * squash factor. The disabled tint wins over the pressed one.
 */
#include "engine/ui/ui_selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace pv {

bool UISelectable::isInteractable() const {
  if (!interactable || !alive() || !isActiveAndEnabled()) return false;
  // The walk starts at the object itself, so a group beside the widget blocks it too.
  for (const SceneObject* o = &object(); o; o = o->parent())
    for (CanvasGroup* g : o->getComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

Color UISelectable::stateColor() const {
  if (!isInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

bool UISelectable::performClick(std::string& why) {
  why = "not clickable";
  return false;
}

void UISelectable::onFrame() {
  float target = pressed_ ? pressedScale : 1.f;
  if (visualScale_ == target) return;
  float dt = scene().engine().time().realDeltaTime;
  float span = std::fabs(1.f - pressedScale);
  // A full squash takes squashTime: with pressedScale 0.95, squashTime 0.06 and a 0.016 s frame
  // the step is about 0.0133, so the fourth frame lands on the target.
  float step = squashTime > 0 ? span * dt / squashTime : span;
  if (!(step > 0)) step = span;  // a virtual clock's first frame has no duration
  if (std::fabs(target - visualScale_) <= step) visualScale_ = target;
  else visualScale_ += target > visualScale_ ? step : -step;
}

// Clears a press cut short by disabling, so the widget comes back at rest.
void UISelectable::onDisable() {
  pressed_ = false;
  visualScale_ = 1.f;
}

}  // namespace pv
