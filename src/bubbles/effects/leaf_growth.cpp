#include "bubbles/effects/leaf_growth.h"

#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv::effects {

void LeafGrowth::onEnable() {
  if (start_ >= 0.0) return;
  start_ = scene().engine().time().time;
  baseRotation_ = object().localRotation();
  if (auto* sprite = object().getComponent<SpriteRenderer>()) applySpriteMotion(*sprite, motion, 0.f, baseRotation_, Color::white());
}

void LeafGrowth::onLateFrame() {
  if (grown_) return;
  float elapsed = float(scene().engine().time().time - start_);
  if (auto* sprite = object().getComponent<SpriteRenderer>())
    applySpriteMotion(*sprite, motion, elapsed, baseRotation_, Color::white());
  if (elapsed < motion.length()) return;
  grown_ = true;
  // A grown leaf has nothing left to do each frame.
  setEnabled(false);
  // A copy: the callback may replace onGrown or destroy the leaf while it runs.
  if (auto cb = onGrown) cb();
}

}  // namespace pv::effects
