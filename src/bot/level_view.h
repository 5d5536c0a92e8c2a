// LevelView: what the bot sees of the running level when it is about to shoot: the field, the sizes
// of the flight, where the aiming line starts, and where the pointer may be put.
#pragma once
#include <optional>

#include "bot/field_model.h"
#include "bot/landing_model.h"
#include "bot/shot_planner.h"
#include "engine/core/vec2.h"

namespace pv {

class Scene;

struct LevelView {
  FieldModel field;
  FlightShape shape;
  Vec2 from;    // the aiming line's start (the catapult)
  AimArea area;
};

/// The view of the level of `s` now, or nothing when it has no level controller, grid, catapult
/// bubble or camera. `area.allowed` keeps the pointer off widgets; it refers to the scene's engine
/// and camera and is valid while they live.
std::optional<LevelView> lookAtLevel(Scene& s);

}  // namespace pv
