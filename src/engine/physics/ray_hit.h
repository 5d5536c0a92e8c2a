// One hit of a ray or segment cast.
#pragma once
#include <cstdint>

#include "engine/core/vec2.h"
#include "engine/physics/physics_ids.h"

namespace pv {

struct RayHit {
  ColliderId collider;
  uint64_t user = 0;     // the collider's user id
  Vec2 point;            // world units
  Vec2 normal;           // unit surface normal at the hit; against the ray when it starts inside
  float distance = 0.f;  // from the ray's origin, world units; 0 when the origin is inside
  float fraction = 0.f;  // distance / cast length, 0–1
};

}  // namespace pv
