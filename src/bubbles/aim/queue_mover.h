// `QueueMover`: the moves of a bubble between the three queue slots ("boxFirst" → "boxSecond" →
// "boxCatapult") and the step that makes a bubble launchable once it has arrived in the catapult.
//
// The level controller's queue calls these through its hooks (play/queue_bubble_moves.h);
// `installBouncerHooks` routes those hooks to the bubble's own `QueueMover`, adding one to a bubble
// that does not carry it yet. The moves are engine tweens: they die with their bubble, so a bubble
// destroyed mid-move never becomes launchable. Destinations are world positions; durations game
// seconds. Main thread only.
#pragma once
#include <vector>

#include "engine/core/vec2.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace pv {

class Ball;

class QueueMover : public Component {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kInstantSeconds = 0.00001f;

  /// The `offset` of the cell the bubble sits in (copied by the controller's occupancy rescan).
  float offset = 0.f;

  /// Into the catapult slot: a 0.3 s linear move whose end runs `newBall()`; the swap lock
  /// `GridCell::waitForAnim` is cleared right after the move starts.
  void bounceToCatapult(Vec2 destination);
  /// To another queue slot: 0.3 s while Playing, almost at once during WinProcess, no move in any
  /// other state. Nothing runs at the end.
  void bounceTo(Vec2 destination);
  /// The end of a move into the catapult: the bubble is launchable (`Ball::newBall`), the swap lock
  /// is cleared and the catapult slot re-checks the aim boost. Nothing happens without a Ball.
  void newBall();

  /// One step of the colour flood from this QueueMover's bubble (the same step as
  /// Ball::checkNextNearestColor). Nothing happens without a Ball.
  void checkNextNearestColor(std::vector<Ref<Ball>>& b);

  /// The bubble's QueueMover, added when it has none.
  static QueueMover& of(Ball& b);
};

/// Points the queue's move hooks at `QueueMover`, for as long as `owner` lives (always without one).
void installBouncerHooks(ObjectHandle owner = {});

}  // namespace pv
