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
  float e = 1.f + (k + 1.f) * p * p * p + k * p * p;
  return startScale + (endScale - startScale) * e;
}

void UIPopIn::onEnable() {
  start_ = scene().engine().time().realTime;
  playing_ = duration > 0.f;
  float s = playing_ ? startScale : endScale;
  object().setLocalScale({s, s});
}

void UIPopIn::onFrame() {
  if (!playing_) return;
  float t = float((scene().engine().time().realTime - start_) / double(duration));
  if (t >= 1.f) playing_ = false;
  float s = playing_ ? scaleAt(t) : endScale;
  object().setLocalScale({s, s});
}

}  // namespace pv
