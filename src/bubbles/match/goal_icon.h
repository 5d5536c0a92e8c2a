// Where the level's goal icon ("Target_Icon") stands in the world, for the pets flying to it.
#pragma once
#include <optional>

#include "engine/core/vec2.h"

namespace pv {

class Scene;

/// The world position of the object named "Target_Icon": a widget is mapped from its place on screen
/// through the main camera, any other object gives its own position. nullopt when there is none.
std::optional<Vec2> goalIconWorldPosition(Scene& s);

}  // namespace pv
