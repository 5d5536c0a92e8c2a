// LeafGrowth: the growing of one vine leaf of the grow powerup, and the report of its end.
//
// It sits on the leaf effect's root next to the leaf's SpriteRenderer. From the object's creation
// the leaf unfurls over `motion` (about 0.25 s of game time: it scales up past its size and turns
// into place); at the end `grown()` becomes true and `onGrown` is called once. The leaf then stays,
// fully grown and still, until its owner destroys it. Setting `onGrown` after the end does not call
// it: test `grown()` then. The callback may destroy the leaf. Main thread only.
#pragma once
#include <functional>

#include "bubbles/effects/effect_parts.h"
#include "engine/object/component.h"

namespace pv::effects {

class LeafGrowth : public Component {
 public:
  SpriteMotion motion;
  std::function<void()> onGrown;

  bool grown() const { return grown_; }

 protected:
  void onEnable() override;
  void onLateFrame() override;

 private:
  double start_ = -1.0;
  float baseRotation_ = 0.f;
  bool grown_ = false;
};

}  // namespace pv::effects
