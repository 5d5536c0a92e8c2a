/*
 * Turns level state changes and ball launches into animator parameters. Two subscriptions made on
 * enable feed `onStatusChanged` and `throwBubble`, and both handlers look the animator up again on
 * each call, so they do nothing once it is gone.
 */
#include "play/thrower_character.h"

#include "engine/object/scene_object.h"
#include "play/level_state_machine.h"

namespace pv {

void ThrowerCharacter::onWake() {
  if (!anim) anim = object().getComponent<Animator>();
}

void ThrowerCharacter::onEnable() {
  // Both handlers capture `this`, so the subscriptions must not outlive the component; disabling
  // and destroying each reset them.
  statusSub_ = LevelStateSubscription(LevelStateMachine::onStatus, [this](LevelState s) { onStatusChanged(s); });
  threwSub_ = BallThrewSubscription(BallEvents::thrown, [this] { throwBubble(); });
}

void ThrowerCharacter::onDisable() {
  statusSub_.reset();
  threwSub_.reset();
}

void ThrowerCharacter::onDestroy() {
  statusSub_.reset();
  threwSub_.reset();
}

void ThrowerCharacter::onStatusChanged(LevelState state) {
  Animator* a = anim.get();
  if (!a) return;
  switch (state) {
    case LevelState::Playing:
      if (!a->GetBool("Idle")) a->SetBool("Idle", true);
      break;
    case LevelState::OutOfMoves: a->SetBool("Lose", true); break;
    case LevelState::WinBanner: a->SetBool("Win", true); break;
    default: break;
  }
}

void ThrowerCharacter::throwBubble() {
  if (Animator* a = anim.get()) a->SetTrigger("Throw");
}

}  // namespace pv
