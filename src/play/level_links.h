// What the level state machine asks of the level controller (`LevelController`), the bubbles (`Ball`),
// the boosts and the menu manager, as one process-wide set of hooks.
//
// Each hook starts with a safe default (listed below) and is filled in by the component that owns
// the behaviour, usually when it wakes: `levelLinks().stars.set([this] { return stars; },
// objectHandle())`. A hook given an owner object lapses back to its default as soon as that object
// is destroyed, so a filler never leaves a dangling hook behind; a hook set without an owner (class-wide
// behaviour such as a bubble operation) stays until it is set again or cleared. Hooks are called
// from the state machine's routines and state changes, on the main thread only.
#pragma once
#include "level/level_hook.h"

namespace pv {

class SceneObject;

struct LevelLinks {
  LevelLinks();

  // ---- Level controller (`LevelController`) ----
  /// `currentLevel`, the level number being played. Default: `LevelRecord::currentLevel`.
  LevelHook<int()> currentLevel;
  /// `stars` (0..3) earned so far. Default 0.
  LevelHook<int()> stars;
  /// `score` of the level. Default 0.
  LevelHook<int()> score;
  /// The bubble waiting in the "boxSecond" queue slot, or nullptr (the slot is left as it is).
  /// Default nullptr.
  LevelHook<SceneObject*()> secondQueueBubble;
  /// The bubble in the "boxSecond" slot, or nullptr; the slot is emptied. Default nullptr.
  LevelHook<SceneObject*()> takeSecondQueueBubble;

  // ---- Bubbles (`Ball`) ----
  /// `startFall` of the bubble on that object. Default: nothing.
  LevelHook<void(SceneObject&)> startFall;
  /// `pushBallAfterWin` of the bubble on that object (a bonus shot upwards). Default: nothing.
  LevelHook<void(SceneObject&)> pushBallAfterWin;
  /// The bubble rests in the grid: its bubble behaviour is disabled. Default false.
  LevelHook<bool(SceneObject&)> isResting;
  /// The bubble has started falling (`falling`). Default false.
  LevelHook<bool(SceneObject&)> isFalling;

  // ---- Boosts ----
  /// `BoostFlags.reset()`. Default: nothing.
  LevelHook<void()> resetBoosts;

  // ---- Map and menu manager ----
  /// Number of level markers in the map's level list; 0 (the default) means the list is not
  /// known, and then no congratulations are shown.
  LevelHook<int()> mapLevelCount;
  /// Shows the menu manager's `CongratulationsMenu`. Default: nothing.
  LevelHook<void()> showCongratulations;
};

/// The run's hooks.
LevelLinks& levelLinks();
/// Every hook back to its default (a fresh process, for tests).
void resetLevelLinks();

}  // namespace pv
