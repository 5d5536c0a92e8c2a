// AnimClip: keyframed animation data played by an Animator state.
//
// A clip has a duration in seconds, a loop flag, float tracks and timed events. A track samples a
// Curve of its keys and hands the value to a setter together with the object it drives: the
// animator's own object, or a descendant named by a '/'-separated path. Setters therefore never hold
// a pointer to a scene object, and one clip (shared through std::shared_ptr<const AnimClip>) can drive
// many objects. Events fire by name through the animator's handler (see animator.h).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/vec2.h"

namespace pv {

class SceneObject;

/// How a track moves between its keys.
enum class Interp {
  Linear,  // straight segments
  Smooth,  // smoothed tangents, flat at peaks and dips so a key is never overshot
  Step,    // holds each key's value until the next key
};

/// Writes a sampled value to `target`. Called during the animator's update; main thread.
using TrackSetter = std::function<void(SceneObject& target, float value)>;

struct AnimKey {
  float time = 0.f;  // seconds from the clip's start
  float value = 0.f;
};
struct AnimKey2 {
  float time = 0.f;
  Vec2 value;
};

struct AnimTrack {
  std::string path;  // descendant path from the animator's object; empty: the object itself
  TrackSetter apply;
  Interp interp = Interp::Linear;
  Curve curve;
  float sample(float t) const;
};

struct AnimEvent {
  std::string name;
  float time = 0.f;  // seconds from the clip's start, within [0, duration]
};

/// Ready-made setters for the transform (positions and scales per axis, rotation in degrees).
namespace props {
TrackSetter localX();
TrackSetter localY();
TrackSetter scaleX();
TrackSetter scaleY();
TrackSetter uniformScale();
TrackSetter localRotation();
}  // namespace props

class AnimClip {
 public:
  /// A negative or non-finite duration counts as 0 (the clip ends at once).
  AnimClip(std::string name, float duration, bool loop = false);

  const std::string& name() const { return name_; }
  float duration() const { return duration_; }
  bool loop() const { return loop_; }
  const std::vector<AnimTrack>& tracks() const { return tracks_; }
  /// Sorted by time; events at one time keep the order they were added in.
  const std::vector<AnimEvent>& events() const { return events_; }

  AnimClip& track(std::string path, TrackSetter apply, std::vector<AnimKey> keys,
                  Interp interp = Interp::Linear);
  /// Two tracks (x and y) from 2D keys.
  AnimClip& localPosition(std::string path, const std::vector<AnimKey2>& keys, Interp interp = Interp::Linear);
  AnimClip& localScale(std::string path, const std::vector<AnimKey2>& keys, Interp interp = Interp::Linear);
  AnimClip& uniformScale(std::string path, std::vector<AnimKey> keys, Interp interp = Interp::Linear);
  AnimClip& localRotation(std::string path, std::vector<AnimKey> keys, Interp interp = Interp::Linear);
  /// An event outside [0, duration] is moved to the nearer end, with a warning.
  AnimClip& event(std::string name, float time);

 private:
  std::string name_;
  float duration_;
  bool loop_;
  std::vector<AnimTrack> tracks_;
  std::vector<AnimEvent> events_;
};

}  // namespace pv
