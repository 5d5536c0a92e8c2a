// Particle: one live particle of a burst, in world space, as the sprite pass draws it.
#pragma once
#include "engine/core/color.h"
#include "engine/core/vec2.h"

namespace pv {

struct Particle {
  Vec2 position;               // world units
  Vec2 velocity;               // world units per second
  float size = 0.f;            // world units: the drawn square's side, after size over life
  float rotation = 0.f;        // degrees counter-clockwise
  float angularVelocity = 0.f; // degrees per second
  Color color;                 // after colour over life (alpha fades with it)
  float age = 0.f;             // seconds since spawn
  float lifetime = 1.f;        // seconds; the particle dies when age reaches it
  float startSize = 0.f;       // size before the over-life multiplier
};

}  // namespace pv
