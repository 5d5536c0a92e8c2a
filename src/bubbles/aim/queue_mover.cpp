/*
 * Carries bubbles along the queue with linear tweens, with the level state deciding how long an
 * ordinary slot move takes. Hook calls arrive with a Ball, are resolved to its component and start
 * the move. A catapult move ends in newBall, which can also be reached directly through its own
 * hook.
 */
#include "bubbles/aim/queue_mover.h"

#include "bubbles/ball.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/anim/tween_manager.h"
#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "play/level_state_machine.h"
#include "play/queue_bubble_moves.h"

namespace pv {

QueueMover& QueueMover::of(Ball& b) {
  if (QueueMover* own = b.object().getComponent<QueueMover>()) return *own;
  return b.object().addComponent<QueueMover>();
}

void QueueMover::bounceToCatapult(Vec2 destination) {
  Ref<QueueMover> self(this);
  scene().engine().tweens().moveTo(object(), destination, kMoveSeconds).ease(Ease::Linear).onComplete([self] {
    if (QueueMover* b = self.get()) b->newBall();
  });
  // This runs as soon as the tween is set up, so the lock is already open during the 0.3 s slide.
  GridCell::waitForAnim = false;
}

void QueueMover::bounceTo(Vec2 destination) {
  float seconds;
  switch (LevelStateMachine::currentStatus()) {
    case LevelState::Playing: seconds = kMoveSeconds; break;
    case LevelState::WinProcess: seconds = kInstantSeconds; break;
    default: return;
  }
  scene().engine().tweens().moveTo(object(), destination, seconds).ease(Ease::Linear);
}

void QueueMover::newBall() {
  Ball* ball = object().getComponent<Ball>();
  if (!ball) return;
  ball->newBall = true;
  // Cleared here as well, because the newBall hook can run without any move before it.
  GridCell::waitForAnim = false;
  if (SceneObject* slot = scene().find("boxCatapult"))
    if (GridCell* sq = slot->getComponent<GridCell>()) checkAimBoost(*sq);
}

void QueueMover::checkNextNearestColor(std::vector<Ref<Ball>>& b) {
  if (Ball* ball = object().getComponent<Ball>()) ball->checkNextNearestColor(b);
}

// The component is looked up on each call, so a bubble needs no preparation before it enters the
// queue.
void installBouncerHooks(ObjectHandle owner) {
  QueueBubbleMoves& q = queueBubbleMoves();
  q.bounceToCatapult.set([](Ball& b, Vec2 to) { QueueMover::of(b).bounceToCatapult(to); }, owner);
  q.bounceTo.set([](Ball& b, Vec2 to) { QueueMover::of(b).bounceTo(to); }, owner);
  q.newBall.set([](Ball& b) { QueueMover::of(b).newBall(); }, owner);
}

}  // namespace pv
