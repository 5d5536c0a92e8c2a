// What the level state machine asks of the level controller (`mainscript`), the bubbles (`Ball`),
// the boosts and the menu manager, as one process-wide set of hooks.
//
// Each hook starts with a safe default (listed below) and is filled in by the component that owns
// the behaviour, usually when it wakes: `levelLinks().stars.set([this] { return stars; },
// objectHandle())`. A hook given an owner object lapses back to its default as soon as that object
// is destroyed, so a filler never leaves a dangling hook behind; a hook set without an owner (class-wide
// behaviour such as a bubble operation) stays until it is set again or cleared. Hooks are called
// from the state machine's routines and state changes, on the main thread only.
#pragma once
#include <functional>
#include <utility>

#include "engine/object/handle.h"

namespace pv {

class SceneObject;

/// One replaceable call with a fallback.
template <class Sig>
class LevelHook;

template <class R, class... A>
class LevelHook<R(A...)> {
 public:
  using Fn = std::function<R(A...)>;
  explicit LevelHook(Fn fallback) : fallback_(std::move(fallback)) {}

  /// Installs `fn`; with an `owner`, only while that object lives. An empty `fn` clears the hook.
  void set(Fn fn, ObjectHandle owner = {}) {
    fn_ = std::move(fn);
    owner_ = owner;
    owned_ = bool(owner);
  }
  /// Back to the default.
  void clear() { set({}); }
  /// True while an installed function (not the default) answers.
  bool installed() const { return fn_ && (!owned_ || owner_); }
  R operator()(A... args) const {
    if (installed()) return fn_(std::forward<A>(args)...);
    return fallback_(std::forward<A>(args)...);
  }

 private:
  Fn fallback_;
  Fn fn_;
  ObjectHandle owner_;
  bool owned_ = false;
};

struct LevelLinks {
  LevelLinks();

  // ---- Level controller (`mainscript`) ----
  /// `currentLevel`, the level number being played. Default: `LevelData::currentLevel`.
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
  /// `StartFall` of the bubble on that object. Default: nothing.
  LevelHook<void(SceneObject&)> startFall;
  /// `PushBallAFterWin` of the bubble on that object (a bonus shot upwards). Default: nothing.
  LevelHook<void(SceneObject&)> pushBallAfterWin;
  /// The bubble rests in the grid: its bubble behaviour is disabled. Default false.
  LevelHook<bool(SceneObject&)> isResting;
  /// The bubble has started falling (`falling`). Default false.
  LevelHook<bool(SceneObject&)> isFalling;

  // ---- Boosts ----
  /// `BoostVariables.ResetBoosts()`. Default: nothing.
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
