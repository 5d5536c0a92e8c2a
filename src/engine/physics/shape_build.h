// Checking caller shapes and turning them into Box2D shapes (internal to engine/physics).
#pragma once
#include <box2d/box2d.h>

#include "engine/physics/collider_def.h"

namespace pv::physics_detail {

/// Smallest size kept for a circle radius or box half-extent; smaller ones (a collider scaled to
/// nothing) are raised to it.
constexpr float kMinExtent = 0.001f;
/// Coordinates beyond this are refused: Box2D's broad phase breaks down long before float does.
constexpr float kMaxCoordinate = 1.0e6f;

bool finite(Vec2 v);
bool usable(Vec2 v);  // finite and within kMaxCoordinate
bool usable(float f);

/// Tidies `s` in place (negative sizes become magnitudes, tiny ones kMinExtent; a polygon becomes
/// its convex hull, counter-clockwise). False, with a warning naming `what`, when `s` cannot be
/// built: non-finite numbers, fewer than 3 distinct points, more than 8, or no area.
bool sanitizeShape(ShapeDef& s, const char* what);

/// Box2D shape of a sanitised `s` placed in the frame (pos, angle).
struct BakedShape {
  b2CircleShape circle;
  b2PolygonShape polygon;
  bool isCircle = true;
  const b2Shape* get() const { return isCircle ? static_cast<const b2Shape*>(&circle) : &polygon; }
};
void bakeShape(const ShapeDef& s, Vec2 pos, float angle, BakedShape& out);

/// Writes a sanitised `s` (in the frame pos, angle) over an existing fixture shape of the same Box2D
/// type. False when the types differ (circle against box or polygon).
bool bakeInPlace(const ShapeDef& s, Vec2 pos, float angle, b2Shape& target);

}  // namespace pv::physics_detail
