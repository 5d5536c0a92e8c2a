// UISlider: a value between `minValue` and `maxValue` chosen by dragging along the slider's rect.
//
// A press jumps to the pointer and a drag follows it (the value comes from where the pointer falls
// along the slider's own rect). `fillRect` is stretched from the start to the value and `handleRect`
// sits at the value, both by their anchors, so a rounded fill keeps its rounded end. With
// `wholeNumbers` the value is rounded. `onValueChanged` hears every change.
#pragma once
#include "engine/ui/ui_callbacks.h"
#include "engine/ui/ui_selectable.h"

namespace pv {

class UIRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class UISlider : public UISelectable {
 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  bool wholeNumbers = false;
  Ref<UIRect> fillRect;
  Ref<UIRect> handleRect;
  UICallbacks<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  /// Sets the range (swapped if given backwards) and clamps the value into it.
  void setRange(float min, float max);
  float value() const { return value_; }
  /// Clamps (and rounds with wholeNumbers); calls onValueChanged when the value changes.
  void setValue(float v, bool notify = true);
  /// 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void setNormalizedValue(float t, bool notify = true);

  bool performClick(std::string& why) override;
  void pointerPress(Vec2 screen) override;
  void pointerDrag(Vec2 screen) override;

 protected:
  void onEnable() override;

 private:
  float clampValue(float v) const;
  void syncVisuals();
  float min_ = 0.f, max_ = 1.f, value_ = 0.f;
};

}  // namespace pv
