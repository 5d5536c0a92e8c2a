/*
 * Provides the default behaviour behind the queue's hooks and keeps the hook table in a single
 * static object. A move into the catapult starts a tween whose completion goes back through the
 * table to `newBall`, which marks the bubble, clears the shared `GridCell::waitForAnim` and
 * re-checks the aim boost. A move to another slot has no completion step.
 */
#include "play/queue_bubble_moves.h"

#include "bubbles/ball.h"
#include "bubbles/boost_flags.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/anim/tween_manager.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "level/level_record.h"
#include "play/level_state_machine.h"

namespace pv {

namespace {
constexpr float kQueueMoveSeconds = 0.3f;
constexpr float kQueueMoveInstantSeconds = 0.00001f;

void queueMoveArrived(Ball& b) {
  b.newBall = true;
  GridCell::waitForAnim = false;
  if (SceneObject* slot = b.scene().find("boxCatapult"))
    if (GridCell* sq = slot->getComponent<GridCell>()) checkAimBoost(*sq);
}

void queueMoveToCatapult(Ball& b, Vec2 dest) {
  // The tween finishes later than this call returns, so the callback holds a Ref and tests it
  // instead of keeping `b`. Going through `queueBubbleMoves()` means a `newBall` handler installed
  // during the move is the one that runs.
  Ref<Ball> ref(&b);
  b.scene().engine().tweens().moveTo(b.object(), dest, kQueueMoveSeconds).ease(Ease::Linear).onComplete([ref] {
    if (Ball* arrived = ref.get()) queueBubbleMoves().newBall(*arrived);
  });
  GridCell::waitForAnim = false;
}

void queueMoveToSlot(Ball& b, Vec2 dest) {
  LevelState s = LevelStateMachine::currentStatus();
  float seconds;
  if (s == LevelState::Playing)
    seconds = kQueueMoveSeconds;
  else if (s == LevelState::WinProcess)
    seconds = kQueueMoveInstantSeconds;
  else
    return;
  b.scene().engine().tweens().moveTo(b.object(), dest, seconds).ease(Ease::Linear);
}

void queueRecolor(Ball& b, ItemColor c) {
  log::info("Replace color {}", colorName(c));
  if (const ItemKind* kind = LevelRecord::itemKinds().firstWith(c, ItemTypes::Simple))
    b.itemKind(*kind);
  else
    log::warn("queue: the item table has no Simple kind of colour {}; the bubble keeps its kind", colorName(c));
}

QueueBubbleMoves& queueBubbleMovesStorage() {
  static QueueBubbleMoves moves;
  return moves;
}
}  // namespace

QueueBubbleMoves::QueueBubbleMoves()
    : bounceToCatapult(queueMoveToCatapult),
      bounceTo(queueMoveToSlot),
      newBall(queueMoveArrived),
      setColor(queueRecolor) {}

QueueBubbleMoves& queueBubbleMoves() { return queueBubbleMovesStorage(); }

// Assigns into the existing object, so references obtained earlier from `queueBubbleMoves()` stay
// valid and see the defaults.
void resetQueueBubbleMoves() { queueBubbleMovesStorage() = QueueBubbleMoves(); }

void checkAimBoost(GridCell& catapultSlot) {
  if (catapultSlot.thisName != "boxCatapult" || !BoostFlags::AimBoost) return;
  if (SceneObject* glow = catapultSlot.aim_boost_effect.get()) glow->setActive(true);
}

}  // namespace pv
