/*
 * Builds the data an Animator plays. The transform helpers all end in track(), which turns keys
 * into a curve and pairs it with a setter; 2D keys become separate x and y tracks. Events are kept
 * sorted as they are added, because the animator walks them with a single forward cursor. Sampling
 * only reads the clip, so playback position lives in the animator.
 */
#include "engine/anim/anim_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/object/scene_object.h"

namespace pv {

float AnimTrack::sample(float t) const {
  if (interp != Interp::Step) return curve.evaluate(t);
  const auto& k = curve.keys();
  if (k.empty()) return 0.f;
  auto it = std::upper_bound(k.begin(), k.end(), t, [](float x, const CurveKey& c) { return x < c.time; });
  // upper_bound finds the first key after t, so the one before it holds: with keys at 0, 1 and 2,
  // t = 1 already gives the key at 1. Times before the first key take its value.
  return it == k.begin() ? k.front().value : std::prev(it)->value;
}

namespace props {
// The other axis is read from the object at each call, so x and y tracks on one object do not
// overwrite each other.
TrackSetter localX() {
  return [](SceneObject& o, float v) { o.setLocalPosition({v, o.localPosition().y}); };
}
TrackSetter localY() {
  return [](SceneObject& o, float v) { o.setLocalPosition({o.localPosition().x, v}); };
}
TrackSetter scaleX() {
  return [](SceneObject& o, float v) { o.setLocalScale({v, o.localScale().y}); };
}
TrackSetter scaleY() {
  return [](SceneObject& o, float v) { o.setLocalScale({o.localScale().x, v}); };
}
TrackSetter uniformScale() {
  return [](SceneObject& o, float v) { o.setLocalScale({v, v}); };
}
TrackSetter localRotation() {
  return [](SceneObject& o, float v) { o.setLocalRotation(v); };
}
}  // namespace props

AnimClip::AnimClip(std::string name, float duration, bool loop)
    : name_(std::move(name)), duration_(std::isfinite(duration) && duration > 0.f ? duration : 0.f), loop_(loop) {}

AnimClip& AnimClip::track(std::string path, TrackSetter apply, std::vector<AnimKey> keys, Interp interp) {
  AnimTrack t;
  t.path = std::move(path);
  t.apply = std::move(apply);
  t.interp = interp;
  for (const AnimKey& k : keys) t.curve.addKey(k.time, k.value);
  // Tangents are worked out after all keys are in, since they depend on neighbouring keys. Step
  // tracks get linear ones too, but sample() does not use them.
  if (interp == Interp::Smooth) t.curve.smoothTangents(true);
  else t.curve.linearTangents();
  tracks_.push_back(std::move(t));
  return *this;
}

static std::vector<AnimKey> axis(const std::vector<AnimKey2>& keys, bool y) {
  std::vector<AnimKey> out;
  out.reserve(keys.size());
  for (const AnimKey2& k : keys) out.push_back({k.time, y ? k.value.y : k.value.x});
  return out;
}

AnimClip& AnimClip::localPosition(std::string path, const std::vector<AnimKey2>& keys, Interp interp) {
  // The path is copied here and moved only in the second call, which still needs it.
  track(path, props::localX(), axis(keys, false), interp);
  return track(std::move(path), props::localY(), axis(keys, true), interp);
}
AnimClip& AnimClip::localScale(std::string path, const std::vector<AnimKey2>& keys, Interp interp) {
  track(path, props::scaleX(), axis(keys, false), interp);
  return track(std::move(path), props::scaleY(), axis(keys, true), interp);
}
AnimClip& AnimClip::uniformScale(std::string path, std::vector<AnimKey> keys, Interp interp) {
  return track(std::move(path), props::uniformScale(), std::move(keys), interp);
}
AnimClip& AnimClip::localRotation(std::string path, std::vector<AnimKey> keys, Interp interp) {
  return track(std::move(path), props::localRotation(), std::move(keys), interp);
}

AnimClip& AnimClip::event(std::string name, float time) {
  float t = std::isfinite(time) ? std::clamp(time, 0.f, duration_) : 0.f;
  // NaN compares unequal to everything, so a NaN time, placed at 0, is also reported.
  if (t != time)
    log::warn("animation clip '{}': event '{}' at {} s lies outside the clip (0–{} s); moved to {} s",
              name_, name, time, duration_, t);
  auto it = std::upper_bound(events_.begin(), events_.end(), t,
                             [](float x, const AnimEvent& e) { return x < e.time; });
  events_.insert(it, AnimEvent{std::move(name), t});
  return *this;
}

}  // namespace pv
