// What the bubble and destruction code asks of the effect objects: the templates by name, the draw
// order of a whole effect, whether a leaf has finished growing, and the praise banner.
#pragma once
#include <string_view>

#include "engine/scene/object_template.h"

namespace pv {
class SceneObject;
}

namespace pv::effects {

/// The effect template of a resource name ("Particles/BubbleExplosion", "pop_red", ...); empty for
/// an unknown name.
ObjectTemplate effectTemplate(std::string_view name);
/// Draws every particle and sprite of the effect (and of its children) at `order`.
void setEffectSortingOrder(SceneObject& root, int order);
/// The leaf effect has finished its growing animation (true for an object that is no leaf).
bool leafGrown(SceneObject& leaf);
/// Shows the praise banner (again).
void showPraise(SceneObject& banner);

}  // namespace pv::effects
