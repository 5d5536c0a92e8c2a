// What the level controller's queue asks of its bubbles that belongs to the catapult and colour
// work: the moves between the queue slots (`bounceToCatapult`, `bounceTo`), the step that ends a move
// into the catapult (`newBall`: the bubble becomes launchable) and the recolouring of the catapult
// bubble (`setColor`).
//
// Each is a hook (level_links.h) whose default does what the catapult's `QueueMover` and the bubble's
// `ColorManager` are to do, so the queue plays before those components exist; they install their
// own through `set` when they are built. Destinations are world positions; the moves use the
// engine's tweens, which die with their bubble (a bubble destroyed mid-move never runs `newBall`).
// Main thread only.
#pragma once
#include "engine/core/vec2.h"
#include "level/item_kind.h"
#include "play/level_links.h"

namespace pv {

class Ball;
class GridCell;

struct QueueBubbleMoves {
  QueueBubbleMoves();

  /// Into the catapult slot: a 0.3 s linear move ending in `newBall`; `GridCell::waitForAnim` is
  /// cleared right after the move starts.
  LevelHook<void(Ball&, Vec2)> bounceToCatapult;
  /// From the "boxFirst" to the "boxSecond" slot: 0.3 s while Playing, at once (0.00001 s) during
  /// WinProcess, no move in any other state.
  LevelHook<void(Ball&, Vec2)> bounceTo;
  /// The end of a move into the catapult: the bubble is launchable (`Ball::newBall`), the swap lock
  /// `GridCell::waitForAnim` is cleared and the catapult slot re-checks the aim boost.
  LevelHook<void(Ball&)> newBall;
  /// Gives the bubble the first Simple kind of that colour (logged as "Replace color RED").
  LevelHook<void(Ball&, ItemColor)> setColor;
};

/// The run's hooks.
QueueBubbleMoves& queueBubbleMoves();
/// Every hook back to its default (a fresh process, for tests).
void resetQueueBubbleMoves();

/// The catapult slot's `CheckAimBoost`: shows its `aim_boost_effect` while the aim boost is active.
void checkAimBoost(GridCell& catapultSlot);

}  // namespace pv
