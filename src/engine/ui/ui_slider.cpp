/*
 * Keeps a value inside a range and mirrors it into the anchors of the fill and handle rects.
 * Pointer presses and drags become a fraction along the slider's rect, which setNormalizedValue
 * maps to the range. Changes from there and from setRange pass through setValue, the one place
 * that clamps, stores, redraws and notifies.
 */
#include "engine/ui/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace pv {

void UISlider::setRange(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) return;
  if (min > max) std::swap(min, max);
  min_ = min;
  max_ = max;
  // Clamps the old value into the new range; listeners are told if that moves it.
  setValue(value_);
  syncVisuals();
}

float UISlider::clampValue(float v) const {
  if (!std::isfinite(v)) v = min_;
  v = std::clamp(v, min_, max_);
  // Rounding can leave a fractional range, so the result is held to the whole numbers inside it:
  // in 0.4 to 2.6, the value 2.6 rounds to 3 and comes back to 2.
  if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(min_), std::floor(max_));
  return v;
}

void UISlider::setValue(float v, bool notify) {
  float nv = clampValue(v);
  bool changed = nv != value_;
  value_ = nv;
  syncVisuals();
  // Runs last, so a listener that reads the slider finds the new value and visuals in place.
  if (changed && notify) fireCallbacks(onValueChanged, value_);
}

// An empty range reads as 0 instead of dividing by zero.
float UISlider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

void UISlider::setNormalizedValue(float t, bool notify) {
  if (!std::isfinite(t)) return;
  setValue(min_ + (max_ - min_) * std::clamp(t, 0.f, 1.f), notify);
}

bool UISlider::performClick(std::string& why) {
  why = "not clickable";
  return false;
}

void UISlider::pointerPress(Vec2 screen) { pointerDrag(screen); }

void UISlider::pointerDrag(Vec2 screen) {
  UIRect* r = object().getComponent<UIRect>();
  if (!r) return;
  Vec2 n = r->screenToNormalized(screen);
  float t = 0.f;
  switch (direction) {
    case SliderDirection::LeftToRight: t = n.x; break;
    case SliderDirection::RightToLeft: t = 1.f - n.x; break;
    case SliderDirection::BottomToTop: t = n.y; break;
    case SliderDirection::TopToBottom: t = 1.f - n.y; break;
  }
  setNormalizedValue(t);
}

void UISlider::onEnable() { syncVisuals(); }

void UISlider::syncVisuals() {
  float t = normalizedValue();
  bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  // Anchor fractions are y-up, so "top to bottom" fills from anchor 1 down.
  float a0 = reversed ? 1.f - t : 0.f, a1 = reversed ? 1.f : t;
  // At a normalized value of 0.25 a reversed slider fills anchors 0.75 to 1 with its handle at
  // 0.75; a forward one fills 0 to 0.25. Only the anchors along the slider's axis are written.
  float at = reversed ? 1.f - t : t;
  if (UIRect* f = fillRect.get()) {
    if (horizontal) {
      f->anchorMin.x = a0;
      f->anchorMax.x = a1;
    } else {
      f->anchorMin.y = a0;
      f->anchorMax.y = a1;
    }
  }
  if (UIRect* h = handleRect.get()) {
    if (horizontal) h->anchorMin.x = h->anchorMax.x = at;
    else h->anchorMin.y = h->anchorMax.y = at;
  }
}

}  // namespace pv
