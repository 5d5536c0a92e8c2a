/*
 * Edits a single line of text at its end, and reports changes and the end of an edit through
 * callbacks. setText, typing, Backspace and a reverted edit go through changeText, which is what
 * calls onValueChanged. Focus is shared with the event system, so starting and ending an edit
 * normally runs through uiSetFocus, and typing or keys do nothing without it.
 */
#include "engine/ui/ui_input_field.h"

#include <cmath>

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_utf8.h"

namespace pv {

namespace {
double nowOf(const Component& c) { return c.scene().engine().time().realTime; }
}  // namespace

void UIInputField::setText(std::string_view t, bool notify) {
  std::string s = utf8Printable(t);
  if (characterLimit > 0) utf8Truncate(s, size_t(characterLimit));
  changeText(std::move(s), notify);
}

void UIInputField::changeText(std::string t, bool notify) {
  // Equal text is not a change, so typing into a field already at its limit calls no listener.
  if (t == text_) return;
  text_ = std::move(t);
  if (notify) fireCallbacks(onValueChanged, text_);
}

void UIInputField::focus() {
  if (!isInteractable()) return;
  uiSetFocus(scene(), this);
}

void UIInputField::endEdit(bool revert) {
  if (!focused_) return;
  // Restores the text while the field is still focused, so onValueChanged comes before onEndEdit.
  if (revert) changeText(editStart_, true);
  if (uiFocusedField(scene()) == this) {
    uiSetFocus(scene(), nullptr);
  } else {
    // Cleared before the callbacks, so a listener that calls endEdit again returns at once.
    focused_ = false;
    fireCallbacks(onEndEdit, text_);
  }
}

void UIInputField::typeText(std::string_view typed) {
  if (!focused_) return;
  std::string add = utf8Printable(typed);
  if (add.empty()) return;
  std::string t = text_ + add;
  if (characterLimit > 0) utf8Truncate(t, size_t(characterLimit));
  // Restarts the blink, so the caret shows for the first half period after a key.
  caretEpoch_ = nowOf(*this);
  changeText(std::move(t), true);
}

void UIInputField::pressKey(std::string_view key) {
  if (!focused_) return;
  if (key == "Backspace") {
    if (text_.empty()) return;
    std::string t = text_;
    utf8PopBack(t);
    caretEpoch_ = nowOf(*this);
    changeText(std::move(t), true);
  } else if (key == "Return") {
    endEdit(false);
  } else if (key == "Escape") {
    endEdit(true);
  }
}

bool UIInputField::caretVisible(double realTime) const {
  if (!focused_) return false;
  double period = caretBlinkPeriod > 0 ? double(caretBlinkPeriod) : 1.0;
  double phase = std::fmod(realTime - caretEpoch_, period);
  // fmod keeps the sign of its first argument: -0.3 with period 1 becomes 0.7, the hidden half.
  if (phase < 0) phase += period;
  return phase < period * 0.5;
}

bool UIInputField::performClick(std::string& why) {
  if (!isInteractable()) {
    why = "not interactable";
    return false;
  }
  focus();
  return true;
}

void UIInputField::pointerPress(Vec2) { focus(); }

void UIInputField::onDisable() {
  UISelectable::onDisable();
  if (!focused_) return;
  if (object().destroyed()) {
    // Going away with its scene or its popup: whatever the end-edit listeners point at may be gone too.
    focused_ = false;
    if (uiFocusedField(scene()) == this) uiSetFocus(scene(), nullptr);
    return;
  }
  endEdit(false);
}

}  // namespace pv
