// UISelectable: the part shared by the widgets the pointer works (button, toggle, slider, input field).
//
// The event system (event_system.h) sends a selectable its press, drags and release; a click is a
// release over the same selectable that took the press. A selectable is interactable when its own
// flag is set, the component is enabled, its object active, and no enabled CanvasGroup above it has
// `interactable` false. While pressed it squashes to `pressedScale` about its pivot (drawing only;
// hit tests use the unsquashed rect) and tints its subtree with `pressedColor`; a non-interactable
// one tints its subtree with `disabledColor`.
#pragma once
#include <string>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/object/component.h"

namespace pv {

class UISelectable : public Component {
 public:
  bool interactable = true;
  Color normalColor = Color::white();
  Color pressedColor = Color::rgba8(225, 225, 225);
  Color disabledColor = Color::rgba8(170, 170, 170, 200);
  float pressedScale = 1.f;
  float squashTime = 0.06f;  // seconds to reach the pressed (or the released) scale, unscaled time

  bool isInteractable() const;
  bool isPressed() const { return pressed_; }
  /// The tint the subtree is drawn with now.
  Color stateColor() const;
  /// The squash factor drawn now (1 at rest).
  float visualScale() const { return visualScale_; }

  /// What a script's click does (as a tap would): false with `why` when this widget has no click.
  virtual bool performClick(std::string& why);

  // --- called by the event system; screen points in output pixels
  virtual void pointerPress(Vec2 screen) { (void)screen; }
  virtual void pointerDrag(Vec2 screen) { (void)screen; }
  virtual void pointerRelease(Vec2 screen) { (void)screen; }
  /// Release over this selectable after a press on it, while it is interactable.
  virtual void click() {}
  void setPressed(bool on) { pressed_ = on; }

 protected:
  void onFrame() override;
  void onDisable() override;

 private:
  bool pressed_ = false;
  float visualScale_ = 1.f;
};

}  // namespace pv
