// The village button "ShowBuildings": a round plate with a painted cottage and the caption
// "Village". Its popup script's `showBuildings` loads the interior design "Level_Design" while a
// finished village still has rooms to decorate, otherwise the village "Level_1". Scene data.
#pragma once
#include "engine/core/vec2.h"

namespace pv {
class Scene;
class SceneObject;
}  // namespace pv

namespace popvale {

/// Adds the button under `canvas`, anchored (pivot too) at `anchor`, `pos` reference pixels away.
pv::SceneObject& addVillageButton(pv::Scene& s, pv::SceneObject& canvas, pv::Vec2 anchor, pv::Vec2 pos);

}  // namespace popvale
