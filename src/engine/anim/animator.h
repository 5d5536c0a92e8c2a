// Animator: a small state machine of clips on a scene object (a building's construction stages, a
// pet's idle and cheer, a popup's entrance).
//
// Scene data adds parameters, states (each playing one clip) and transitions; gameplay then calls
// SetTrigger / SetBool / Play and receives the clips' timed events through `onEvent`.
//
// Updating: by default the animator updates itself in its late-frame hook (frame phase 7) with the
// frame's game time (or real time when `unscaledTime` is set), so it pauses while its object is
// inactive or it is disabled. Set `autoUpdate = false` to drive it with update(dt) instead.
//
// One update: (1) transitions whose conditions hold are taken (any-state transitions first, then the
// current state's, each list in the order added); (2) the clip plays on by dt × speed, firing each
// event whose time it reaches, once per pass, however large dt is; (3) when a pass ends, transitions
// marked `atEnd` may be taken and the rest of dt carries into the next state or the next pass of a
// looping clip. A trigger stays set until a transition that tests it is taken (or ResetTrigger).
// Entering a state restarts its clip at 0 and applies its tracks at once. At most 16 passes or
// state changes happen in one update; time beyond that is dropped.
//
// Event handlers may call any animator function (a Play or SetTrigger from a handler takes effect at
// once, and the rest of the old pass is not played) and may destroy the object. Main thread only.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/anim_clip.h"
#include "engine/object/component.h"

namespace pv {

/// Transition source meaning "from whatever state is playing".
inline constexpr const char kAnyState[] = "*";

enum class AnimCompare { Greater, Less, Equal, NotEqual };

struct AnimCondition {
  enum class Kind { Trigger, Bool, Int, Float };
  Kind kind = Kind::Trigger;
  std::string param;
  AnimCompare compare = AnimCompare::Equal;  // Int and Float
  float value = 0.f;                         // Bool: non-zero is true
};

struct AnimTransition {
  std::string from;  // a state name or kAnyState
  std::string to;
  std::vector<AnimCondition> conditions;  // all must hold; with none, it waits for the clip end
  bool atEnd = false;                     // only when the current clip finishes a pass
  bool toSelf = false;                    // an any-state transition may restart the current state

  AnimTransition& whenTrigger(std::string param);
  AnimTransition& whenBool(std::string param, bool value);
  AnimTransition& whenInt(std::string param, AnimCompare c, int value);
  AnimTransition& whenFloat(std::string param, AnimCompare c, float value);
  AnimTransition& atEndOfClip() { atEnd = true; return *this; }
  AnimTransition& allowToSelf() { toSelf = true; return *this; }
};

struct AnimState {
  std::string name;
  std::shared_ptr<const AnimClip> clip;
  float speed = 1.f;
};

class Animator : public Component {
 public:
  /// Called with the event's name as the playhead reaches it.
  std::function<void(const std::string& event)> onEvent;
  bool autoUpdate = true;
  bool unscaledTime = false;
  float speed = 1.f;  // multiplies every state's speed

  // --- setup (scene data). References stay valid for the animator's life.
  void addTrigger(const std::string& name);
  void addBool(const std::string& name, bool value = false);
  void addInt(const std::string& name, int value = 0);
  void addFloat(const std::string& name, float value = 0.f);
  /// The first state added is the default, entered at start (or at the first update).
  AnimState& addState(const std::string& name, std::shared_ptr<const AnimClip> clip, float speed = 1.f);
  AnimState& addState(const std::string& name, AnimClip clip, float speed = 1.f);
  void setDefaultState(const std::string& name);
  AnimTransition& addTransition(const std::string& from, const std::string& to);

  // --- parameters. An unknown name or a wrong type is logged once and ignored (reads give 0).
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // --- playback
  /// Enters the state now, its clip from the start. False (and logged) for an unknown state.
  bool Play(const std::string& stateName);
  /// Empty until a state has been entered.
  const std::string& currentStateName() const;
  /// Seconds into the current pass of the current clip.
  float stateTime() const { return time_; }
  /// Completed passes plus the fraction of the current one (1 = a non-looping clip at its end).
  float normalizedTime() const;
  /// Plays `dt` seconds of game time (scaled by `speed`). Negative or NaN counts as 0.
  void update(float dt);

 protected:
  void onStart() override;
  void onLateFrame() override;

 private:
  enum class ParamType { Trigger, Bool, Int, Float };
  struct Param {
    ParamType type;
    float value = 0.f;  // bool/trigger: 0 or 1; int: whole number
  };
  Param* param(const std::string& name, ParamType type);
  const Param* param(const std::string& name, ParamType type) const;
  int stateIndex(const std::string& name) const;
  void enter(int state);
  void applyTracks(float t);
  bool conditionsHold(const AnimTransition& t) const;
  bool tryTransitions(bool passEnded);
  bool fireEventsUpTo(float t);  // false when a handler changed state or ended the animator
  bool stillHere() const;

  std::map<std::string, Param> params_;
  std::deque<AnimState> states_;
  std::deque<AnimTransition> transitions_;
  int defaultState_ = -1;
  int current_ = -1;
  std::shared_ptr<const AnimClip> clip_;  // the current state's clip, kept while it plays
  std::vector<ObjectHandle> targets_;     // per track of clip_
  float time_ = 0.f;
  int passes_ = 0;
  bool passEnded_ = false;  // a non-looping clip holding at its end
  size_t nextEvent_ = 0;
  uint64_t entered_ = 0;    // counts state entries, so a handler's state change is noticed
  mutable std::set<std::string> warned_;
};

}  // namespace pv
