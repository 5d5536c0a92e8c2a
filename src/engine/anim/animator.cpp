/*
 * Plays one state's clip at a time and moves between states. update() first tries transitions,
 * then advances in steps that each end at the frame's target time or at the end of a pass, firing
 * events before writing the tracks. Every state change goes through enter(), which resets the
 * playhead, resolves the track targets and raises an entry counter. Setters and event handlers can
 * call back into the animator, so the loops compare that counter, and check that the object still
 * exists, before going on.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <utility>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"

namespace pv {
namespace {
// Same tolerance as tweens: a sum of float frame times must not end a pass one frame late.
constexpr float kEndTolerance = 1e-5f;
// Bounds the loop in update(), which zero-length states leading to each other could otherwise keep
// running. A 0.1 s loop given 2 s plays 16 passes, and the last 0.4 s are dropped.
constexpr int kMaxStepsPerUpdate = 16;

const char* typeName(int t) {
  // Indexed by ParamType, so the order must match that enum.
  static const char* names[] = {"trigger", "bool", "int", "float"};
  return names[t];
}
}  // namespace

// --- transitions

AnimTransition& AnimTransition::whenTrigger(std::string p) {
  conditions.push_back({AnimCondition::Kind::Trigger, std::move(p), AnimCompare::Equal, 1.f});
  return *this;
}
AnimTransition& AnimTransition::whenBool(std::string p, bool v) {
  conditions.push_back({AnimCondition::Kind::Bool, std::move(p), AnimCompare::Equal, v ? 1.f : 0.f});
  return *this;
}
AnimTransition& AnimTransition::whenInt(std::string p, AnimCompare c, int v) {
  conditions.push_back({AnimCondition::Kind::Int, std::move(p), c, float(v)});
  return *this;
}
AnimTransition& AnimTransition::whenFloat(std::string p, AnimCompare c, float v) {
  conditions.push_back({AnimCondition::Kind::Float, std::move(p), c, v});
  return *this;
}

// --- setup

void Animator::addTrigger(const std::string& n) { params_[n] = {ParamType::Trigger, 0.f}; }
void Animator::addBool(const std::string& n, bool v) { params_[n] = {ParamType::Bool, v ? 1.f : 0.f}; }
// Stored as a float, which holds whole numbers exactly up to 16777216.
void Animator::addInt(const std::string& n, int v) { params_[n] = {ParamType::Int, float(v)}; }
void Animator::addFloat(const std::string& n, float v) { params_[n] = {ParamType::Float, v}; }

AnimState& Animator::addState(const std::string& name, std::shared_ptr<const AnimClip> clip, float speed) {
  // A state without a clip gets an empty one, so its pass ends on the first update that plays it
  // and its end transitions can be taken.
  if (!clip) clip = std::make_shared<const AnimClip>(name, 0.f);
  states_.push_back({name, std::move(clip), speed});
  if (defaultState_ < 0) defaultState_ = int(states_.size()) - 1;
  // The deque keeps this reference valid when more states are added at the end; a vector could
  // move them.
  return states_.back();
}
AnimState& Animator::addState(const std::string& name, AnimClip clip, float speed) {
  return addState(name, std::make_shared<const AnimClip>(std::move(clip)), speed);
}

void Animator::setDefaultState(const std::string& name) {
  int i = stateIndex(name);
  if (i < 0) log::warn("animator on '{}': no state '{}' to make the default", object().name(), name);
  else defaultState_ = i;
}

AnimTransition& Animator::addTransition(const std::string& from, const std::string& to) {
  transitions_.push_back({from, to});
  return transitions_.back();
}

// With duplicate names the first state added is found.
int Animator::stateIndex(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return -1;
}

// --- parameters

const Animator::Param* Animator::param(const std::string& name, ParamType type) const {
  auto it = params_.find(name);
  const char* problem = it == params_.end() ? "does not exist" : it->second.type != type ? "has another type" : nullptr;
  if (!problem) return &it->second;
  // Once per name: a typo in scene data must be visible without flooding the log every frame.
  if (warned_.insert(name).second)
    log::warn("animator on '{}': {} parameter '{}' {}", object().name(), typeName(int(type)), name, problem);
  return nullptr;
}
Animator::Param* Animator::param(const std::string& name, ParamType type) {
  return const_cast<Param*>(std::as_const(*this).param(name, type));
}

void Animator::SetTrigger(const std::string& n) {
  if (auto* p = param(n, ParamType::Trigger)) p->value = 1.f;
}
void Animator::ResetTrigger(const std::string& n) {
  if (auto* p = param(n, ParamType::Trigger)) p->value = 0.f;
}
void Animator::SetBool(const std::string& n, bool v) {
  if (auto* p = param(n, ParamType::Bool)) p->value = v ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& n) const {
  auto* p = param(n, ParamType::Bool);
  return p && p->value != 0.f;
}
void Animator::SetInteger(const std::string& n, int v) {
  if (auto* p = param(n, ParamType::Int)) p->value = float(v);
}
int Animator::GetInteger(const std::string& n) const {
  auto* p = param(n, ParamType::Int);
  return p ? int(p->value) : 0;
}
void Animator::SetFloat(const std::string& n, float v) {
  if (auto* p = param(n, ParamType::Float)) p->value = v;
}
float Animator::GetFloat(const std::string& n) const {
  auto* p = param(n, ParamType::Float);
  return p ? p->value : 0.f;
}

// Only tests; triggers are cleared by tryTransitions() once the whole set holds. A missing or
// mistyped parameter makes the transition fail.
bool Animator::conditionsHold(const AnimTransition& t) const {
  for (const AnimCondition& c : t.conditions) {
    using K = AnimCondition::Kind;
    ParamType type = c.kind == K::Trigger ? ParamType::Trigger
                     : c.kind == K::Bool  ? ParamType::Bool
                     : c.kind == K::Int   ? ParamType::Int
                                          : ParamType::Float;
    const Param* p = param(c.param, type);
    if (!p) return false;
    bool ok = true;
    if (c.kind == K::Trigger) ok = p->value != 0.f;
    else if (c.kind == K::Bool) ok = (p->value != 0.f) == (c.value != 0.f);
    else switch (c.compare) {
        case AnimCompare::Greater: ok = p->value > c.value; break;
        case AnimCompare::Less: ok = p->value < c.value; break;
        case AnimCompare::Equal: ok = p->value == c.value; break;
        case AnimCompare::NotEqual: ok = p->value != c.value; break;
      }
    if (!ok) return false;
  }
  return true;
}

// --- playback

bool Animator::Play(const std::string& stateName) {
  int i = stateIndex(stateName);
  if (i < 0) {
    log::warn("animator on '{}': no state '{}' to play", object().name(), stateName);
    return false;
  }
  enter(i);
  return true;
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return current_ >= 0 ? states_[current_].name : none;
}

float Animator::normalizedTime() const {
  // At a held end passes_ already includes the finished pass, so adding time_ / duration would
  // give 2 instead of 1. The duration test avoids dividing by zero.
  if (!clip_ || passEnded_ || clip_->duration() <= 0.f) return float(passes_);
  return float(passes_) + time_ / clip_->duration();
}

bool Animator::stillHere() const { return alive() && !object().destroyed(); }

void Animator::enter(int state) {
  current_ = state;
  clip_ = states_[state].clip;
  time_ = 0.f;
  passes_ = 0;
  passEnded_ = false;
  nextEvent_ = 0;
  // Raised before the tracks are applied, so a loop further up the call stack sees the change even
  // if a setter caused it.
  ++entered_;
  targets_.clear();
  for (const AnimTrack& t : clip_->tracks()) {
    SceneObject* o = t.path.empty() ? &object() : object().findChild(t.path);
    if (!o && warned_.insert("path:" + t.path).second)
      log::warn("animator on '{}': clip '{}' drives '{}', which does not exist", object().name(),
                clip_->name(), t.path);
    // A missing object still takes a slot, keeping targets_ in step with the clip's tracks by
    // index.
    targets_.push_back(o ? o->handle() : ObjectHandle{});
  }
  applyTracks(0.f);
}

void Animator::applyTracks(float t) {
  // Local copy: a setter may enter another state, which replaces clip_ and targets_.
  std::shared_ptr<const AnimClip> clip = clip_;
  const uint64_t entry = entered_;
  const auto& tracks = clip->tracks();
  // The counter is checked before each track: once a setter enters another state, targets_ belongs
  // to that state's clip.
  for (size_t i = 0; i < tracks.size() && entry == entered_ && i < targets_.size(); ++i)
    if (SceneObject* o = targets_[i].get(); o && tracks[i].apply) tracks[i].apply(*o, tracks[i].sample(t));
}

bool Animator::fireEventsUpTo(float t) {
  std::shared_ptr<const AnimClip> clip = clip_;
  const uint64_t entry = entered_;
  const auto& events = clip->events();
  while (nextEvent_ < events.size() && events[nextEvent_].time <= t + kEndTolerance) {
    // The cursor moves on before the handler runs. If the handler enters a state, nextEvent_ is
    // reset to 0, and a later increment would skip that state's first event.
    std::string name = events[nextEvent_++].name;
    if (onEvent) onEvent(name);
    if (!stillHere() || entered_ != entry) return false;
  }
  return true;
}

bool Animator::tryTransitions(bool passEnded) {
  const std::string& cur = states_[current_].name;
  // Round 0 looks at any-state transitions, round 1 at those from the current state.
  for (int round = 0; round < 2; ++round) {
    for (const AnimTransition& t : transitions_) {
      const bool any = t.from == kAnyState;
      if (round == 0 ? !any : (any || t.from != cur)) continue;
      // A transition without conditions waits for the end of the pass; otherwise it would fire on
      // the first update.
      if ((t.atEnd || t.conditions.empty()) && !passEnded) continue;
      const int to = stateIndex(t.to);
      if (to < 0) {
        if (warned_.insert("state:" + t.to).second)
          log::warn("animator on '{}': transition to unknown state '{}'", object().name(), t.to);
        continue;
      }
      // Without this, an any-state transition whose condition stays true would restart its own
      // state on every update.
      if (any && to == current_ && !t.toSelf) continue;
      if (!conditionsHold(t)) continue;
      // Triggers are used up only when the transition is taken, so one blocked by another
      // condition stays set. Clearing them before enter() keeps any trigger that a setter sets
      // during the entry.
      for (const AnimCondition& c : t.conditions)
        if (c.kind == AnimCondition::Kind::Trigger) params_[c.param].value = 0.f;
      enter(to);
      return true;
    }
  }
  return false;
}

void Animator::update(float dt) {
  if (!stillHere() || states_.empty()) return;
  if (current_ < 0) {
    enter(defaultState_ >= 0 ? defaultState_ : 0);
    if (!stillHere()) return;
  }
  float remaining = dt * speed;
  // Written as a negated test so that NaN also becomes 0.
  if (!(remaining > 0.f)) remaining = 0.f;

  // Passing passEnded_ lets a clip held at its end leave as soon as a condition becomes true, long
  // after the pass finished.
  tryTransitions(passEnded_);
  for (int step = 0; step < kMaxStepsPerUpdate && stillHere(); ++step) {
    if (passEnded_) return;  // a finished non-looping clip holds its last frame
    std::shared_ptr<const AnimClip> clip = clip_;
    const float stateSpeed = states_[current_].speed;
    // A state speed of 0 or below freezes the clip, though the transitions above were still tried.
    if (!(stateSpeed > 0.f)) return;
    const float dur = clip->duration();
    // Time beyond the clip is turned back into unscaled seconds below: at 0.9 of a 1 s clip, 0.3 s
    // at state speed 2 gives a target of 1.5, and 0.5 / 2 = 0.25 s is left for what follows.
    const float target = time_ + remaining * stateSpeed;
    const uint64_t entry = entered_;

    if (target + kEndTolerance < dur) {
      time_ = target;
      // Events come first, so when a handler changes state the old clip's pose is not written over
      // the new one.
      if (fireEventsUpTo(time_)) applyTracks(time_);
      return;
    }
    // The pass ends within this update.
    remaining = std::max(0.f, target - dur) / stateSpeed;
    time_ = dur;
    // A handler that changed state ends the update here; the new state starts playing on the next
    // one.
    if (!fireEventsUpTo(dur)) return;
    applyTracks(dur);
    if (!stillHere() || entered_ != entry) return;
    // Counted before transitions are tried; entering a state sets the count back to 0.
    ++passes_;
    if (!clip->loop()) passEnded_ = true;
    if (tryTransitions(true)) continue;  // the new state plays the rest of the time
    if (!clip->loop() || dur <= 0.f) return;  // a zero-length loop plays one pass per update
    time_ = 0.f;
    // Rewinding the cursor lets the events fire again in the next pass.
    nextEvent_ = 0;
  }
}

void Animator::onStart() {
  // A state already entered by an earlier Play() or update() is kept.
  if (current_ < 0 && !states_.empty()) enter(defaultState_ >= 0 ? defaultState_ : 0);
}

void Animator::onLateFrame() {
  if (!autoUpdate) return;
  const Time& t = scene().engine().time();
  update(unscaledTime ? t.realDeltaTime : t.deltaTime);
}

}  // namespace pv
