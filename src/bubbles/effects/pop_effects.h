// Builders of the pop effects, one per look, used by effectTemplate (effect_templates.cpp). Each
// fills a fresh root with its sprite, bursts and an EffectAutoRemove.
#pragma once
#include "level/item_kind.h"

namespace pv {
class SceneObject;
}

namespace pv::effects {

/// Lifetime cap of every pop: removed by then even if a part were still playing.
constexpr float kPopMaxSeconds = 1.2f;

void buildBubbleExplosion(SceneObject& root);
/// Droplets of the bubble's colour; None gives pearly white droplets.
void buildColourPop(SceneObject& root, ItemColor colour);
void buildStonePop(SceneObject& root);
void buildFirePop(SceneObject& root);
void buildLeafPop(SceneObject& root);
void buildWaterPop(SceneObject& root);
void buildConfettiPop(SceneObject& root);
void buildShellPop(SceneObject& root);
void buildSparkPop(SceneObject& root);

}  // namespace pv::effects
