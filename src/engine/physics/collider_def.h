// Description of a collider: a shape with material, layer and trigger flag, on a body or static.
//
// Frames: a collider has its own frame (`position`, `angle`). On a body the frame is given in the
// body's local space; for a static collider (no body) it is the world pose. Shape offsets and polygon
// points are given in the collider's frame. Sizes are magnitudes in world units.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/core/vec2.h"
#include "engine/physics/physics_ids.h"

namespace pv {

enum class ShapeKind : uint8_t { Circle, Box, Polygon };

struct ShapeDef {
  static constexpr int kMaxPolygonPoints = 8;

  ShapeKind kind = ShapeKind::Circle;
  float radius = 0.5f;   // Circle
  Vec2 size{1.f, 1.f};   // Box: full width and height
  float angle = 0.f;     // Box: rotation within the collider's frame, radians
  Vec2 offset;           // Circle centre / box centre in the collider's frame
  std::array<Vec2, kMaxPolygonPoints> points{};  // Polygon: convex, any winding
  int pointCount = 0;    // more than kMaxPolygonPoints marks a polygon given too many points

  static ShapeDef circle(float radius, Vec2 offset = {});
  static ShapeDef box(Vec2 size, Vec2 offset = {}, float angle = 0.f);
  /// More than kMaxPolygonPoints points make the shape invalid (the world refuses it).
  static ShapeDef polygon(std::span<const Vec2> points);
  static ShapeDef polygon(std::initializer_list<Vec2> points) {
    return polygon(std::span<const Vec2>(points.begin(), points.size()));
  }
};

struct ColliderDef {
  BodyId body;               // none: a static collider
  Vec2 position;             // collider frame: body-local on a body, world pose when static
  float angle = 0.f;
  ShapeDef shape;
  bool trigger = false;      // a sensor: reports overlaps, never pushes
  float density = 1.f;       // mass per square unit, dynamic bodies only
  float friction = 0.2f;
  float restitution = 0.f;
  int layer = 0;             // 0–31
  bool enabled = true;       // a disabled collider touches nothing and is invisible to queries
  uint64_t user = 0;         // owner id, returned untouched in contacts and query results
};

}  // namespace pv
