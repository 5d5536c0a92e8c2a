// CanvasGroup: settings shared by a widget and everything below it. Alphas of nested groups
// multiply; `interactable` false makes every button, toggle, slider and input field below it
// non-interactable (they show their disabled tint); `blocksRaycasts` false lets the pointer pass
// through the whole subtree, as if it were not there. A disabled CanvasGroup has no effect.
#pragma once
#include "engine/object/component.h"

namespace pv {

class CanvasGroup : public Component {
 public:
  float alpha = 1.f;  // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace pv
