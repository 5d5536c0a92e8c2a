/*
 * Runs tweens as records in two lists: new ones wait in pending_, and update() moves them to
 * tweens_ and steps them there. Builders and callers hold only ids and look the record up each
 * time, because records move between and within the lists. Ending a tween marks it dead first and
 * erases it later, which lets setters and completion callbacks create, kill or complete tweens in
 * the middle of an update.
 */
#include "engine/anim/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/object/scene_object.h"

namespace pv {
namespace {

using detail::TweenRecord;
using Prop = TweenRecord::Prop;

// Frame times are floats summed in double: allow a pass to end this much early rather than one
// frame late.
constexpr double kTweenEndTolerance = 1e-5;

// Negative and NaN times count as zero.
float nonNegative(float v) { return v > 0.f ? v : 0.f; }

// An unbound tween has no owner to lose. One bound to a component follows that component, so it
// ends even if the object lives on.
bool targetAlive(const TweenRecord& t) {
  if (!t.bound) return true;
  return t.toComponent ? bool(t.component) : bool(t.target);
}

Vec2 readValue(const TweenRecord& t) {
  SceneObject* o = t.target.get();
  if (!o) return t.from;
  switch (t.prop) {
    case Prop::WorldPosition: return o->position();
    case Prop::LocalPosition: return o->localPosition();
    case Prop::LocalScale: return o->localScale();
    case Prop::LocalRotation: return {o->localRotation(), 0.f};
    case Prop::Float: break;
  }
  return t.from;
}

// Writes a value to the tween's property. `set` is passed separately so that finishing can call a
// copy: the record may move while user code runs.
void writeValue(Prop prop, ObjectHandle target, const std::function<void(float)>& set, Vec2 v) {
  if (prop == Prop::Float) {
    if (set) set(v.x);
    return;
  }
  SceneObject* o = target.get();
  if (!o) return;
  switch (prop) {
    case Prop::WorldPosition: o->setPosition(v); break;
    case Prop::LocalPosition: o->setLocalPosition(v); break;
    case Prop::LocalScale: o->setLocalScale(v); break;
    case Prop::LocalRotation: o->setLocalRotation(v.x); break;
    case Prop::Float: break;
  }
}

// Runs once, at the first step after the delay, so the tween starts from where the object is then
// and not where it was on creation. A relative target becomes absolute here: rotation 30 with a
// delta of 90 gets to = 120. A second call would add the start again.
void begin(TweenRecord& t) {
  if (!t.fromSet) t.from = readValue(t);
  if (t.relative) t.to = t.from + t.to;
  t.started = true;
}

Vec2 endValue(const TweenRecord& t) {
  // An even number of PingPong passes finishes where it began: 0 to 10 with two loops ends at 0.
  // Endless tweens have loops = -1 and so end at `to` when completed by hand.
  bool backAtStart = t.loopMode == LoopMode::PingPong && t.loops > 0 && t.loops % 2 == 0;
  return backAtStart ? t.from : t.to;
}

double totalTime(const TweenRecord& t) {
  // An endless total is never reached, so such a tween runs until it is killed, completed or loses
  // its target.
  return t.loops == kInfiniteLoops ? INFINITY : double(t.duration) * t.loops;
}

Vec2 valueAt(const TweenRecord& t) {
  float p = 1.f;
  if (t.duration > 0.f) {
    double d = t.duration;
    double passes = std::floor(t.elapsed / d);
    // Fraction of the current pass. With duration 2, elapsed 2.5 is 0.25 into the second pass,
    // which PingPong turns into 0.75 before easing. A zero duration keeps p at 1.
    p = float((t.elapsed - passes * d) / d);
    if (t.loopMode == LoopMode::PingPong && std::fmod(passes, 2.0) == 1.0) p = 1.f - p;
  }
  return t.from + (t.to - t.from) * ease(t.ease, p);
}

}  // namespace

// --- builder

TweenRecord* TweenBuilder::find() const { return m_ ? m_->find(id_) : nullptr; }

// Like the other setters here, does nothing once the tween has ended or been killed, so a kept
// builder may outlive its tween.
TweenBuilder& TweenBuilder::ease(Ease e) {
  if (auto* t = find()) t->ease = e;
  return *this;
}
TweenBuilder& TweenBuilder::delay(float seconds) {
  if (auto* t = find()) t->delayLeft = nonNegative(seconds);
  return *this;
}
TweenBuilder& TweenBuilder::loops(int count, LoopMode mode) {
  if (auto* t = find()) {
    // Zero and negative counts other than kInfiniteLoops become a single pass.
    t->loops = count == kInfiniteLoops || count >= 1 ? count : 1;
    t->loopMode = mode;
  }
  return *this;
}
TweenBuilder& TweenBuilder::timeMode(TimeMode m) {
  if (auto* t = find()) t->timeMode = m;
  return *this;
}
TweenBuilder& TweenBuilder::onComplete(std::function<void()> f) {
  if (auto* t = find()) t->onComplete = std::move(f);
  return *this;
}
TweenBuilder& TweenBuilder::from(Vec2 v) {
  if (auto* t = find()) {
    t->from = v;
    t->fromSet = true;
  }
  return *this;
}
// Fills both components so one number suits a uniform scale as well as rotation and float tweens,
// which read only x.
TweenBuilder& TweenBuilder::from(float v) { return from(Vec2{v, v}); }

// --- making

TweenBuilder TweenManager::add(TweenRecord t) {
  t.id = TweenId{nextId_++};
  t.duration = nonNegative(t.duration);
  // Taken before the record is moved into the list.
  TweenId id = t.id;
  pending_.push_back(std::move(t));
  return TweenBuilder(*this, id);
}

static TweenRecord objectTween(SceneObject& o, Prop prop, Vec2 to, float duration) {
  TweenRecord t;
  t.prop = prop;
  t.target = o.handle();
  t.bound = true;
  t.to = to;
  t.duration = duration;
  return t;
}

TweenBuilder TweenManager::moveTo(SceneObject& o, Vec2 p, float d) {
  return add(objectTween(o, Prop::WorldPosition, p, d));
}
TweenBuilder TweenManager::moveLocalTo(SceneObject& o, Vec2 p, float d) {
  return add(objectTween(o, Prop::LocalPosition, p, d));
}
TweenBuilder TweenManager::scaleTo(SceneObject& o, Vec2 s, float d) {
  return add(objectTween(o, Prop::LocalScale, s, d));
}
TweenBuilder TweenManager::scaleTo(SceneObject& o, float s, float d) { return scaleTo(o, Vec2{s, s}, d); }
TweenBuilder TweenManager::rotateTo(SceneObject& o, float deg, float d) {
  return add(objectTween(o, Prop::LocalRotation, {deg, 0.f}, d));
}
TweenBuilder TweenManager::rotateBy(SceneObject& o, float delta, float d) {
  TweenRecord t = objectTween(o, Prop::LocalRotation, {delta, 0.f}, d);
  // `to` holds the delta until begin() adds the starting angle.
  t.relative = true;
  return add(std::move(t));
}

TweenBuilder TweenManager::floatTo(ObjectHandle owner, float from, float to, float d,
                                   std::function<void(float)> set) {
  TweenRecord t;
  t.prop = Prop::Float;
  t.target = owner;
  // An empty handle means free-standing; a handle that is already dead binds, so the tween dies.
  t.bound = !(owner == ObjectHandle{});
  t.from = {from, 0.f};
  // Keeps begin() from replacing the given start with a value read from the target.
  t.fromSet = true;
  t.to = {to, 0.f};
  t.duration = d;
  t.set = std::move(set);
  return add(std::move(t));
}

TweenBuilder TweenManager::floatTo(Component& owner, float from, float to, float d,
                                   std::function<void(float)> set) {
  TweenBuilder b = floatTo(owner.objectHandle(), from, to, d, std::move(set));
  // The record was just added to pending_, so it can still be rebound from the object to the
  // component before any step. Its target stays the object's handle, so killAll(handle) finds it
  // as well.
  if (auto* t = find(b.id())) {
    t->component = Ref<Component>(&owner);
    t->bound = true;
    t->toComponent = true;
  }
  return b;
}

// --- running

void TweenManager::update(float dt, float unscaledDt) {
  // A nested run would append to tweens_ and could reallocate it under the references held by the
  // outer loop.
  if (updating_) {
    log::warn("tweens: update called from inside a tween callback; ignored");
    return;
  }
  updating_ = true;
  // Tweens killed or completed while waiting are dropped here. Ones made by a callback during this
  // update wait for the next.
  for (auto& t : pending_)
    if (!t.dead) tweens_.push_back(std::move(t));
  pending_.clear();

  // Index loop over a fixed count: callbacks add to pending_ only, so tweens_ never reallocates here.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenRecord& t = tweens_[i];
    if (t.dead) continue;
    if (!targetAlive(t)) {
      t.dead = true;
      continue;
    }
    float step = t.timeMode == TimeMode::Game ? dt : unscaledDt;
    // Negative or NaN time becomes a standstill; the tween can still begin and write its value.
    if (!(step > 0.f)) step = 0.f;
    if (t.delayLeft > 0.f) {
      if (double(step) + kTweenEndTolerance < t.delayLeft) {
        t.delayLeft -= step;
        continue;
      }
      // What is left of the step after the delay goes to the tween: delay 0.1 with step 0.25
      // starts it 0.15 in. The max covers a step that falls short of the delay within the
      // tolerance.
      step = std::max(0.f, step - t.delayLeft);
      t.delayLeft = 0.f;
    }
    if (!t.started) begin(t);
    t.elapsed += step;
    // A zero duration has a total of 0, so unless endless the tween finishes on its first step.
    if (t.elapsed + kTweenEndTolerance >= totalTime(t)) {
      finish(t, true);
      continue;
    }
    // Endless tweens keep their elapsed time within two passes so precision never decays.
    if (t.loops == kInfiniteLoops && t.duration > 0.f && t.elapsed >= 2.0 * t.duration)
      t.elapsed = std::fmod(t.elapsed, 2.0 * t.duration);
    // The setter may kill this very tween: during an update that only sets the flag, so t stays
    // valid.
    writeValue(t.prop, t.target, t.set, valueAt(t));
  }

  // Also sweeps tweens killed by callbacks, since compact() does nothing while updating_ is set.
  std::erase_if(tweens_, [](const TweenRecord& t) { return t.dead; });
  updating_ = false;
}

void TweenManager::finish(TweenRecord& t, bool callCompletion) {
  if (t.dead) return;
  // Marked before any user code runs, so a callback that kills or completes this same id finds
  // nothing and cannot finish it twice.
  t.dead = true;
  if (!targetAlive(t)) return;
  // complete() can arrive before the first step; the start and a relative target must be resolved
  // before the end value is taken.
  if (!t.started) begin(t);
  // Copies, because the setter or the completion may add tweens and move this record.
  Prop prop = t.prop;
  ObjectHandle target = t.target;
  Vec2 end = endValue(t);
  std::function<void(float)> set = t.set;
  std::function<void()> done = std::move(t.onComplete);
  writeValue(prop, target, set, end);
  if (callCompletion && done) done();
}

// --- control

detail::TweenRecord* TweenManager::find(TweenId id) {
  // Searches newest first, pending_ before tweens_, because chained builder calls look for the
  // record just added. The pointer holds only until either list changes.
  if (!id) return nullptr;
  for (auto* v : {&pending_, &tweens_})
    for (auto it = v->rbegin(); it != v->rend(); ++it)
      if (it->id == id) return it->dead ? nullptr : &*it;
  return nullptr;
}
const detail::TweenRecord* TweenManager::find(TweenId id) const {
  return const_cast<TweenManager*>(this)->find(id);
}

// Leaves the property at its current value and does not call onComplete.
bool TweenManager::kill(TweenId id) {
  TweenRecord* t = find(id);
  if (!t) return false;
  t->dead = true;
  compact();
  return true;
}

// Jumps to the end value and calls onComplete at once, even during the delay. The dead record
// stays in its list until a later sweep.
bool TweenManager::complete(TweenId id) {
  TweenRecord* t = find(id);
  if (!t) return false;
  finish(*t, true);
  return true;
}

// Matches by object, so tweens owned by its components count too; free-standing ones are passed
// over.
int TweenManager::killAll(ObjectHandle target) {
  int n = 0;
  for (auto* v : {&tweens_, &pending_})
    for (auto& t : *v)
      if (!t.dead && t.bound && t.target == target) {
        t.dead = true;
        ++n;
      }
  compact();
  return n;
}

void TweenManager::killAll() {
  for (auto* v : {&tweens_, &pending_})
    for (auto& t : *v) t.dead = true;
  compact();
}

void TweenManager::compact() {
  // During an update the loop holds references into tweens_; it erases on its way out.
  if (updating_) return;
  auto dead = [](const TweenRecord& t) { return t.dead; };
  std::erase_if(tweens_, dead);
  std::erase_if(pending_, dead);
}

// Checks the target as well, because a tween whose owner has died is marked dead only at the next
// update.
bool TweenManager::isActive(TweenId id) const {
  const TweenRecord* t = find(id);
  return t && targetAlive(*t);
}

size_t TweenManager::count() const {
  // Dead records can still sit in either list, so the list sizes would count too many.
  size_t n = 0;
  for (auto* v : {&tweens_, &pending_})
    for (auto& t : *v) n += !t.dead && targetAlive(t);
  return n;
}

}  // namespace pv
