/*
 * Fills in shape descriptions, setting the fields the chosen kind uses and leaving the others at
 * their defaults.
 */
#include "engine/physics/collider_def.h"

#include <algorithm>

namespace pv {

ShapeDef ShapeDef::circle(float radius, Vec2 offset) {
  ShapeDef s;
  s.kind = ShapeKind::Circle;
  s.radius = radius;
  s.offset = offset;
  return s;
}

ShapeDef ShapeDef::box(Vec2 size, Vec2 offset, float angle) {
  ShapeDef s;
  s.kind = ShapeKind::Box;
  s.size = size;
  s.offset = offset;
  s.angle = angle;
  return s;
}

ShapeDef ShapeDef::polygon(std::span<const Vec2> points) {
  ShapeDef s;
  s.kind = ShapeKind::Polygon;
  // Twelve points give a count of 9 but only 8 are copied, so the excess stays detectable without
  // overrunning the array.
  s.pointCount = int(std::min<size_t>(points.size(), size_t(kMaxPolygonPoints) + 1));
  std::copy_n(points.begin(), std::min<size_t>(points.size(), kMaxPolygonPoints), s.points.begin());
  return s;
}

}  // namespace pv
