// `StatusLabel`: a status label of the level screen or of a menu. Every frame it shows the value named
// by its object's name on the UIText of its object (`label`, looked up when the component starts):
//
//   "Moves"              moves left (LevelRecord::limitAmount) as a plain number; at 5 or fewer while
//                        the level state is Playing the text turns red (`alertColor`), the outline
//                        switches on (`alertOutlineColor`, `alertOutlineWidth`), and if the object's
//                        Animator is not already in `alertState` it enters it and the sound bank's
//                        `alert` clip plays once. None of this is undone when the moves rise again.
//   "Scores", "Score"    the level score (LevelController::score)
//   "Level"              the preference integer "OpenLevel"; 1 when it is 0, missing or below 1
//   "Target"             on a RescuePets level "count/total" (3/7); on any other level the text is
//                        left as it is and `dispMsg` is set, which shows the error box
//                        "Please add some cubs to the level!" across the middle of the screen
//   "Lifes"              lives (Economy::getLife(); the stored value when no economy is awake)
//   "Gems", "Stars"      coins and stars, grouped in thousands (formatN0)
//   "GemsToGet"          always "50,000"
//   "Shields"            shields
//   "PriceRefill"        the settings' CostIfRefill
//   "FailedExtraMoves"   "+" and the settings' ExtraFailedMoves
//
// A name not in the table, or a value whose source is missing (no settings component alive for the
// two prices), leaves the text as it is. A label without a UIText does nothing.
//
// The error box sits in screen pixels of the output, as the game has always placed it: left edge
// 5 px from the left, width the screen width − 10, top at half the screen height (rounded down) − 5,
// 30 px high. It is a widget tree of its own ("CubsMessage", a canvas above every other), made the
// first time it is needed and placed again each frame, so it follows a resized window; it shows
// while the label is active and enabled. Main thread only.
#pragma once
#include <locale>
#include <string>

#include "engine/core/color.h"
#include "engine/object/component.h"

namespace pv {

class UIText;
class Animator;

class StatusLabel : public Component {
 public:
  static constexpr int kMovesAlertAt = 5;
  static constexpr const char* kPetsMessage = "Please add some cubs to the level!";
  static constexpr const char* kGemsToGet = "50,000";
  /// Draw order of the error box's canvas: above the level's notices (10).
  static constexpr int kMessageCanvasOrder = 30;
  /// The error box's place in output pixels (see above).
  static constexpr float kMessageInset = 5.f;
  static constexpr float kMessageHeight = 30.f;

  /// The text this label sets; found on the object at start.
  Ref<UIText> label;
  /// Set once the "Target" label has met a level that is not a RescuePets level; never cleared.
  bool dispMsg = false;

  // What the "Moves" alert switches to.
  Color alertColor = Color::hex("#FF2B3A");
  Color alertOutlineColor = Color::white();
  float alertOutlineWidth = 5.f;  // reference pixels
  /// The Animator state of the label's object that plays the alert (a looping pulse).
  std::string alertState = "Alert";

  /// True once the "Moves" alert has started on this label.
  bool alerting() const { return alerting_; }
  /// The error box's root object, or none before it was first needed.
  ObjectHandle messageBox() const { return box_; }

 protected:
  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void show(const std::string& text);
  void movesAlert();
  void showTarget();
  void placeMessageBox();
  SceneObject& makeMessageBox();

  bool alerting_ = false;
  ObjectHandle box_;
};

/// How a locale groups the digits of whole numbers: the separator and the group sizes from the
/// right, as std::numpunct gives them (the last size repeats; 0 or CHAR_MAX ends the grouping).
struct DigitGrouping {
  char separator = ',';
  std::string sizes = "\3";
};

/// The grouping of `loc`. A locale that gives no grouping, or a separator that is not a printable
/// ASCII character (one the label font can show on its own), gets the fixed ',' every three digits.
DigitGrouping digitGroupingOf(const std::locale& loc);
/// The device's locale (the user's preferred one, the classic "C" locale when that cannot be
/// made), read once per run.
const std::locale& deviceLocale();

/// `value` as a whole number with thousands separators ("n0"): 1234567 → "1,234,567", −1234 →
/// "-1,234", 999 → "999".
std::string formatN0(long long value, const DigitGrouping& grouping);
std::string formatN0(long long value, const std::locale& loc);
/// With the device's locale.
std::string formatN0(long long value);

}  // namespace pv
