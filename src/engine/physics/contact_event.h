// Contact events that a PhysicsWorld step reports once the step is over.
#pragma once
#include <cstdint>

#include "engine/core/vec2.h"
#include "engine/physics/physics_ids.h"

namespace pv {

enum class ContactKind : uint8_t {
  Begin,  // first step in which the pair touches
  Stay,   // every later step while it still touches
  End,    // first step in which it no longer touches (also after a collider was disabled)
};

struct ContactEvent {
  ContactKind kind = ContactKind::Begin;
  bool trigger = false;       // either collider is a trigger
  ColliderId a, b;            // `a` is the collider created first
  uint64_t userA = 0, userB = 0;
  // Solid Begin and Stay only: a contact point in world units (the middle of two points) and the
  // unit normal pointing from `a` towards `b`. Zero otherwise.
  Vec2 point;
  Vec2 normal;
};

}  // namespace pv
