// `PrePlayBanner`: the banner shown before play ("Level 7 — free the pets!"). The level state machine
// enters PrePlayBanner after the grid's first scroll; the banner then shows itself (the sound bank's
// `readygo`), and `stop()` (a tap on it, or the banner's own timeout) plays swish 1, asks for the
// state Tutorial (which the state machine stores as Playing) and hides the banner. When the level
// has already left PrePlayBanner and Playing, the banner only hides.
//
// Sits on a widget under the level's canvas; `panel` is the object shown and hidden (the banner's
// own object when unset). Listens to LevelStateMachine::onStatus while enabled. Main thread only.
//
// Appears in the scene data as the object "PreTutorial" (the holder; its panel is "PrePlayBanner").
#pragma once
#include "engine/object/component.h"
#include "play/level_state_notification.h"

namespace pv {

class UIText;

class PrePlayBanner : public Component {
 public:
  /// Seconds the banner stays before it stops by itself (real time: a paused clock cannot keep it).
  float showSeconds = 1.6f;
  ObjectHandle panel;
  Ref<UIText> title;  // receives "Level N"

  /// Shows the banner (the state machine's PrePlayBanner entry).
  void show();
  /// The banner's action: swish 1, state Tutorial (only from PrePlayBanner or Playing), banner hidden.
  void stop();
  bool shown() const { return shown_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

 private:
  LevelStateSubscription statusSub_;
  bool shown_ = false;
  double shownAt_ = 0.0;
};

}  // namespace pv
