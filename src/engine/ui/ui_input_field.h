// UIInputField: one line of text the player types (a village name, a nickname).
//
// A press on the field (or a script's click) focuses it; while focused, typed text is appended,
// "Backspace" removes the last character, "Return" ends the edit and "Escape" ends it with the text
// it had when the edit began. A press anywhere else ends the edit too. `onValueChanged` hears every
// change of the text, `onEndEdit` the end of an edit.
//
// Typed text comes from outside the game, so it is filtered: invalid UTF-8, control characters and
// line breaks are dropped, and `characterLimit` (0 for none) counts characters, not bytes. The field
// draws its own text (or the `placeholder` in `placeholderColor` while empty) inside its rect minus
// `padding`, and a blinking caret while focused; put a UIImage on the same object for its background.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/text_style.h"
#include "engine/ui/ui_callbacks.h"
#include "engine/ui/ui_selectable.h"

namespace pv {

class Font;

class UIInputField : public UISelectable {
 public:
  std::string placeholder;
  int characterLimit = 0;
  float fontSize = 40.f;  // reference pixels
  bool bold = false;
  Color textColor = Color::rgba8(74, 52, 30);
  Color placeholderColor = Color::rgba8(74, 52, 30, 110);
  Color caretColor = Color::rgba8(74, 52, 30);
  HAlign align = HAlign::Left;
  float padding = 20.f;        // reference pixels on the left and right
  float caretBlinkPeriod = 1.f;  // seconds for one on-off cycle, unscaled time
  UICallbacks<const std::string&> onValueChanged;
  UICallbacks<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  /// Filters and cuts the text to the limit; calls onValueChanged when it changes and `notify` is set.
  void setText(std::string_view t, bool notify = true);

  bool isFocused() const { return focused_; }
  /// Starts an edit (the event system's focus moves here); ends any other field's edit first.
  void focus();
  /// Ends the edit: onEndEdit is called. `revert` restores the text from the start of the edit.
  void endEdit(bool revert = false);
  /// Applies this frame's typing: `typed` text, then "Backspace" / "Return" / "Escape".
  void typeText(std::string_view typed);
  void pressKey(std::string_view key);
  /// Whether the caret shows at `realTime` (seconds).
  bool caretVisible(double realTime) const;

  bool performClick(std::string& why) override;
  void pointerPress(Vec2 screen) override;

 protected:
  void onDisable() override;

 private:
  friend void uiSetFocus(class Scene&, UIInputField*);
  void changeText(std::string t, bool notify);
  std::string text_;
  std::string editStart_;
  bool focused_ = false;
  double caretEpoch_ = 0;
};

}  // namespace pv
