/*
 * Slides a queued bubble to its next slot and marks it launchable when it reaches the catapult.
 * The installed hooks look up the component on the bubble, adding it if needed, and then start the
 * move. Only the catapult move goes on to newBall when its tween completes.
 */
#include "bubbles/aim/bouncer.h"

#include "bubbles/ball.h"
#include "bubbles/grid/square.h"
#include "engine/anim/tween_manager.h"
#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "play/game_event.h"
#include "play/queue_bubble_moves.h"

namespace pv {

bouncer& bouncer::of(Ball& b) {
  if (bouncer* own = b.object().getComponent<bouncer>()) return *own;
  return b.object().addComponent<bouncer>();
}

void bouncer::bounceToCatapult(Vec2 destination) {
  // The callback holds a Ref instead of this, so a component that is gone by the end of the tween
  // is skipped.
  Ref<bouncer> self(this);
  scene().engine().tweens().moveTo(object(), destination, kMoveSeconds).ease(Ease::Linear).onComplete([self] {
    if (bouncer* b = self.get()) b->newBall();
  });
  Square::waitForAnim = false;
}

void bouncer::bounceTo(Vec2 destination) {
  float seconds;
  // Other states return before the tween is made, so seconds is never read unset.
  switch (GameEvent::CurrentStatus()) {
    case GameState::Playing: seconds = kMoveSeconds; break;
    case GameState::WinProccess: seconds = kInstantSeconds; break;
    default: return;
  }
  scene().engine().tweens().moveTo(object(), destination, seconds).ease(Ease::Linear);
}

void bouncer::newBall() {
  Ball* ball = object().getComponent<Ball>();
  if (!ball) return;
  ball->newBall = true;
  Square::waitForAnim = false;
  // Without this slot the bubble still becomes launchable; only the boost check is skipped.
  if (SceneObject* slot = scene().find("boxCatapult"))
    if (Square* sq = slot->getComponent<Square>()) checkAimBoost(*sq);
}

void bouncer::checkNextNearestColor(std::vector<Ref<Ball>>& b, int counter) {
  if (Ball* ball = object().getComponent<Ball>()) ball->checkNextNearestColor(b, counter);
}

void installBouncerHooks(ObjectHandle owner) {
  QueueBubbleMoves& q = queueBubbleMoves();
  q.bounceToCatapult.set([](Ball& b, Vec2 to) { bouncer::of(b).bounceToCatapult(to); }, owner);
  q.bounceTo.set([](Ball& b, Vec2 to) { bouncer::of(b).bounceTo(to); }, owner);
  q.newBall.set([](Ball& b) { bouncer::of(b).newBall(); }, owner);
}

}  // namespace pv
