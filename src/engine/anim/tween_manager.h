// TweenManager: eased transitions of a scene object's position, scale and rotation, or of any float
// through a setter (alpha, fill amount, a counter), over a duration in seconds.
//
//   tweens.scaleTo(popup, 1.f, 0.3f).from(0.f).ease(Ease::OutBack).onComplete([] { ... });
//   tweens.rotateBy(wheel, 720.f, 2.f).ease(Ease::OutCubic);    // two full turns, never wrapped
//   tweens.floatTo(counter, 0.f, 250.f, 1.f, [c = Ref<CoinCounter>(&counter)](float v) { c->show(v); })
//       .unscaled();                                           // `counter`: a component
//
// Lifetime: a tween holds a handle to its target object (and, for floatTo on a component, a reference
// to that component). Once the target is destroyed, the tween dies silently at its next update: the
// completion callback is not called. A floatTo with an empty owner handle is free-standing and lives
// until it completes or is killed, so its setter must capture only handles or values.
//
// Timing: update(dt, unscaledDt) advances every tween by the time of its mode. A tween made during an
// update (from a completion or a setter) first moves at the next update; one made between updates
// (scene data, frame hooks) moves in the next update. The start value is read from the target when
// the delay ends, unless `from` gives it. A pass ends when its elapsed time reaches the duration
// (within 10 µs, so that a sum of float frame times does not finish one frame late); the final pass
// sets the end value exactly, then the completion runs once.
//
// Tweens keep running while their target is inactive. Callbacks may add, kill and complete tweens
// and destroy objects: nothing is invalidated. Main thread only. The manager is standalone; the
// engine owns one and updates it in frame phase 7 with the frame's game and real durations.
#pragma once
#include <functional>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/vec2.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace pv {

class SceneObject;
class TweenManager;

namespace detail {
/// One tween as the manager keeps it (by value, so it lives in the header).
struct TweenRecord {
  enum class Prop { WorldPosition, LocalPosition, LocalScale, LocalRotation, Float };
  TweenId id;
  Prop prop = Prop::Float;
  ObjectHandle target;       // the object it moves, or the owner of a float tween
  Ref<Component> component;  // owner component of a float tween, if bound to one
  bool bound = false;        // false: a free-standing float tween
  bool toComponent = false;  // bound to `component` rather than to `target`
  Vec2 from, to;             // floats use x only
  bool fromSet = false;
  bool relative = false;     // `to` is a delta added to the start value
  bool started = false;
  float duration = 0.f;
  float delayLeft = 0.f;
  Ease ease = Ease::Linear;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  TimeMode timeMode = TimeMode::Game;
  double elapsed = 0.0;      // seconds since the first pass began
  bool dead = false;
  std::function<void(float)> set;
  std::function<void()> onComplete;
};
}  // namespace detail

/// Fluent options for the tween just made. Use it in the statement that creates the tween; on a
/// tween that has finished or been killed every call does nothing.
class TweenBuilder {
 public:
  TweenBuilder& ease(Ease e);
  /// Seconds (in the tween's time mode) before the first pass starts; played once, not per loop.
  TweenBuilder& delay(float seconds);
  /// Total number of passes (1 = play once); kInfiniteLoops runs until killed. Values below 1 other
  /// than kInfiniteLoops play once.
  TweenBuilder& loops(int count, LoopMode mode = LoopMode::Restart);
  TweenBuilder& timeMode(TimeMode m);
  TweenBuilder& unscaled() { return timeMode(TimeMode::Unscaled); }
  /// Called once after the final pass (not on kill, not when the target dies).
  TweenBuilder& onComplete(std::function<void()> f);
  /// Start value instead of the target's value when the delay ends. For scale, a float is uniform.
  TweenBuilder& from(Vec2 v);
  TweenBuilder& from(float v);

  TweenId id() const { return id_; }
  operator TweenId() const { return id_; }  // NOLINT: lets `TweenId id = tweens.moveTo(...)` read well

 private:
  friend class TweenManager;
  TweenBuilder(TweenManager& m, TweenId id) : m_(&m), id_(id) {}
  detail::TweenRecord* find() const;
  TweenManager* m_;
  TweenId id_;
};

class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // --- making tweens (durations in seconds; zero finishes at the first update)
  /// World position.
  TweenBuilder moveTo(SceneObject& target, Vec2 worldPosition, float duration);
  TweenBuilder moveLocalTo(SceneObject& target, Vec2 localPosition, float duration);
  TweenBuilder scaleTo(SceneObject& target, Vec2 localScale, float duration);
  TweenBuilder scaleTo(SceneObject& target, float uniformScale, float duration);
  /// Local rotation in degrees, interpolated as a plain number: from 0 to 720 turns twice.
  TweenBuilder rotateTo(SceneObject& target, float degrees, float duration);
  /// Local rotation by `deltaDegrees` from the value it has when the delay ends.
  TweenBuilder rotateBy(SceneObject& target, float deltaDegrees, float duration);
  /// A float from `from` to `to` handed to `set` every update. Dies with `owner` unless the handle
  /// is empty (free-standing).
  TweenBuilder floatTo(ObjectHandle owner, float from, float to, float duration,
                       std::function<void(float)> set);
  /// Same, bound to a component: dies when the component is removed or its object destroyed.
  TweenBuilder floatTo(Component& owner, float from, float to, float duration,
                       std::function<void(float)> set);

  // --- running
  /// Advances game-time tweens by `dt` and unscaled ones by `unscaledDt` (seconds, negative as 0).
  /// A call from inside a tween callback is ignored.
  void update(float dt, float unscaledDt);
  void update(float dt) { update(dt, dt); }

  // --- control (allowed at any time, callbacks included)
  /// Stops the tween where it is; its completion is not called. False if it was not running.
  bool kill(TweenId id);
  /// Jumps to the final value and calls the completion (an endless tween ends at its end value).
  /// If the target is already dead the tween just dies. False if it was not running.
  bool complete(TweenId id);
  /// Kills every tween on `target` (and on its components); returns how many.
  int killAll(ObjectHandle target);
  /// Kills every tween (a scene change, a test's teardown).
  void killAll();
  bool isActive(TweenId id) const;
  /// Live tweens, including those made during the current update.
  size_t count() const;

 private:
  friend class TweenBuilder;
  TweenBuilder add(detail::TweenRecord t);
  detail::TweenRecord* find(TweenId id);
  const detail::TweenRecord* find(TweenId id) const;
  void finish(detail::TweenRecord& t, bool callCompletion);
  void compact();

  std::vector<detail::TweenRecord> tweens_;
  std::vector<detail::TweenRecord> pending_;  // made since the last update began; merged outside the update loop
  uint64_t nextId_ = 1;
  bool updating_ = false;
};

}  // namespace pv
