// UIToggle: an on/off switch. A click flips it; `graphic` (a check mark, a knob) is shown while it is
// on; `onValueChanged` hears every change made by a click or by setIsOn.
#pragma once
#include "engine/object/handle.h"
#include "engine/ui/ui_callbacks.h"
#include "engine/ui/ui_selectable.h"

namespace pv {

class UIToggle : public UISelectable {
 public:
  UIToggle() { pressedScale = 0.95f; }
  ObjectHandle graphic;
  UICallbacks<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Shows or hides the graphic; calls onValueChanged when the value changes and `notify` is set.
  void setIsOn(bool on, bool notify = true);

  bool performClick(std::string& why) override;
  void click() override;

 protected:
  void onEnable() override;

 private:
  void syncGraphic();
  bool isOn_ = false;
};

}  // namespace pv
