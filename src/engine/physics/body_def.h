// Description of a physics body. Units: world units (metres-like), seconds, radians.
//
// Only moving bodies exist from the caller's view: a collider without a body is static and is placed
// on its own (see collider_def.h).
#pragma once
#include <cstdint>

#include "engine/core/vec2.h"

namespace pv {

enum class BodyType : uint8_t {
  Dynamic,    // moved by forces, gravity and contacts; meets static colliders and all other bodies
  Kinematic,  // moved only by its velocity or by teleports; meets dynamic bodies (and triggers)
};

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  Vec2 position;
  float angle = 0.f;                 // radians, counter-clockwise
  Vec2 linearVelocity;               // units per second
  float angularVelocity = 0.f;       // radians per second
  float gravityScale = 1.f;
  float linearDamping = 0.f;
  float angularDamping = 0.f;
  bool fixedRotation = false;
  bool bullet = false;               // continuous collision against other moving bodies as well
  bool allowSleep = true;
  bool awake = true;
  uint64_t user = 0;                 // owner id, returned untouched (e.g. a scene object's handle)
};

}  // namespace pv
