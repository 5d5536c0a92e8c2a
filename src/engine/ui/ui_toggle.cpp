/*
 * Keeps an on/off flag and makes the graphic's active state follow it; pointer and script clicks
 * both end in setIsOn, which updates the graphic before telling listeners.
 */
#include "engine/ui/ui_toggle.h"

#include "engine/object/scene_object.h"

namespace pv {

void UIToggle::setIsOn(bool on, bool notify) {
  bool changed = on != isOn_;
  isOn_ = on;
  syncGraphic();
  if (changed && notify) fireCallbacks(onValueChanged, isOn_);
}

bool UIToggle::performClick(std::string& why) {
  if (!isInteractable()) {
    why = "not interactable";
    return false;
  }
  click();
  return true;
}

void UIToggle::click() { setIsOn(!isOn_); }

void UIToggle::onEnable() { syncGraphic(); }

void UIToggle::syncGraphic() {
  // Calls setActive only on a real difference.
  if (SceneObject* g = graphic.get(); g && g->activeSelf() != isOn_) g->setActive(isOn_);
}

}  // namespace pv
