/*
 * Runs a scale animation from the unscaled clock: onEnable stamps a start time that already
 * includes the delay, and onFrame turns the time since then into a scale until it writes endScale
 * once and stops.
 */
#include "engine/ui/ui_pop_in.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"

namespace pv {

float UIPopIn::scaleAt(float t) const {
  t = std::clamp(t, 0.f, 1.f);
  if (ease) return startScale + (endScale - startScale) * pv::ease(*ease, t);
  // Back-out easing: runs past the end and settles back.
  float k = overshoot, p = t - 1.f;
  // e is 0 at t = 0 and 1 at t = 1. With overshoot 1.7 and t = 0.5, p is -0.5 and e is 1.0875, so
  // a pop from 0.6 to 1 is already at 1.035.
  float e = 1.f + (k + 1.f) * p * p * p + k * p * p;
  return startScale + (endScale - startScale) * e;
}

void UIPopIn::onEnable() {
  start_ = scene().engine().time().realTime + double(std::max(0.f, delay));
  playing_ = duration > 0.f || delay > 0.f;
  float s = delay > 0.f ? 0.f : playing_ ? startScale : endScale;
  object().setLocalScale({s, s});
}

void UIPopIn::onFrame() {
  if (!playing_) return;
  const double since = scene().engine().time().realTime - start_;
  if (since < 0.0) return;  // still waiting, hidden
  float t = duration > 0.f ? float(since / double(duration)) : 1.f;
  if (t >= 1.f) playing_ = false;
  float s = playing_ ? scaleAt(t) : endScale;
  object().setLocalScale({s, s});
}

}  // namespace pv
