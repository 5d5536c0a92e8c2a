// `ThrowerCharacter`: the character beside the catapult (the scene object "Character"). It follows
// the level state through its animator: on Playing it sets the bool "Idle" (unless already set), on
// OutOfMoves "Lose", on WinBanner "Win"; a throw fires the trigger "Throw".
//
// Listens to `LevelStateMachine::onStatus` and to the bubbles' `BallEvents::thrown` (every launch throws)
// while enabled. The animator is scene data; when none is given it
// is looked up on the component's own object at wake. Without an animator it does nothing.
// Main thread only.
#pragma once
#include "bubbles/ball_events.h"
#include "engine/anim/animator.h"
#include "engine/object/component.h"
#include "play/level_state_notification.h"

namespace pv {

class ThrowerCharacter : public Component {
 public:
  Ref<Animator> anim;

  /// The throw animation; called at every launch (the bubbles' `thrown`).
  void throwBubble();
  /// What the character does on a state change (the `onStatus` handler).
  void onStatusChanged(LevelState state);

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  LevelStateSubscription statusSub_;
  BallThrewSubscription threwSub_;
};

}  // namespace pv
