/*
 * Turns shape definitions into Box2D geometry in two stages. sanitizeShape refuses a bad
 * definition or normalises it in place; bakeShape and bakeInPlace then move it into a frame and
 * write the Box2D shape without checking it again, so they rely on the first stage having passed.
 * Both bake routes share the same placement helpers, which gives a new shape and one rewritten in
 * place the same geometry.
 */
#include "engine/physics/shape_build.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/world_impl.h"

namespace pv::physics_detail {
namespace {

// Twice the signed area of triangle o, a, b: positive for a left turn at a, zero when the three
// are collinear. For (0,0), (1,0), (1,1) it gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float magnitude(float v) { return std::max(std::fabs(v), kMinExtent); }

// Andrew's monotone chain; drops collinear points. Returns the hull size (counter-clockwise in pts).
int convexHull(Vec2* pts, int n) {
  // Insertion sort: n is at most 8.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && (pts[j].x < pts[j - 1].x || (pts[j].x == pts[j - 1].x && pts[j].y < pts[j - 1].y)); --j)
      std::swap(pts[j], pts[j - 1]);
  // A point can enter the lower and the upper chain once each, so twice the point limit bounds the
  // stack.
  Vec2 hull[2 * ShapeDef::kMaxPolygonPoints];
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.f) --k;
    hull[k++] = pts[i];
  }
  // The upper chain starts from the rightmost point, already on the stack. `lower` stops the pops
  // from eating into the finished lower chain.
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.f) --k;
    hull[k++] = pts[i];
  }
  int m = k - 1;  // last point repeats the first
  for (int i = 0; i < m; ++i) pts[i] = hull[i];
  return std::max(m, 0);
}


Vec2 place(Vec2 p, Vec2 pos, float angle) { return pos + p.rotated(angle); }

void bakePolygon(const ShapeDef& s, Vec2 pos, float angle, b2PolygonShape& out) {
  if (s.kind == ShapeKind::Box) {
    // SetAsBox takes half-extents. Halving can undo the sanitised minimum (0.001 becomes 0.0005),
    // so the minimum is applied again here.
    out.SetAsBox(magnitude(s.size.x * 0.5f), magnitude(s.size.y * 0.5f), toB2(place(s.offset, pos, angle)),
                 angle + s.angle);
    return;
  }
  b2Vec2 v[ShapeDef::kMaxPolygonPoints];
  for (int i = 0; i < s.pointCount; ++i) v[i] = toB2(place(s.points[i], pos, angle));
  out.Set(v, s.pointCount);
}

}  // namespace

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool usable(float f) { return std::isfinite(f) && std::fabs(f) <= kMaxCoordinate; }
bool usable(Vec2 v) { return usable(v.x) && usable(v.y); }

bool sanitizeShape(ShapeDef& s, const char* what) {
  switch (s.kind) {
    case ShapeKind::Circle:
      if (!usable(s.radius) || !usable(s.offset)) {
        log::warn("physics: {}: circle with a non-finite or far-out radius or offset refused", what);
        return false;
      }
      s.radius = magnitude(s.radius);
      return true;
    case ShapeKind::Box:
      if (!usable(s.size) || !usable(s.offset) || !std::isfinite(s.angle)) {
        log::warn("physics: {}: box with a non-finite or far-out size, offset or angle refused", what);
        return false;
      }
      s.size = {magnitude(s.size.x), magnitude(s.size.y)};
      return true;
    case ShapeKind::Polygon: {
      // Checked before the loop below, because the count bounds the reads of s.points and the
      // writes to pts.
      if (s.pointCount < 3 || s.pointCount > ShapeDef::kMaxPolygonPoints) {
        log::warn("physics: {}: polygon needs 3 to {} points, got {}", what, ShapeDef::kMaxPolygonPoints,
                  s.pointCount);
        return false;
      }
      // Weld points closer than Box2D itself would, so that its hull step never meets a degenerate set.
      const float weld = 0.5f * b2_linearSlop;
      Vec2 pts[ShapeDef::kMaxPolygonPoints];
      int n = 0;
      for (int i = 0; i < s.pointCount; ++i) {
        Vec2 p = s.points[i];
        if (!usable(p)) {
          log::warn("physics: {}: polygon with a non-finite or far-out point refused", what);
          return false;
        }
        // Compares only with points already kept, so the first of a close cluster survives.
        bool dup = std::any_of(pts, pts + n, [&](Vec2 q) { return (p - q).sqrLength() < weld * weld; });
        if (!dup) pts[n++] = p;
      }
      // With too few points left m stays 0, and the test below refuses that case together with
      // flat hulls.
      int m = n >= 3 ? convexHull(pts, n) : 0;
      // Shoelace sum, twice the hull's area. A right triangle with legs of 0.003 gives 0.000009
      // and is refused.
      float area2 = 0.f;
      for (int i = 0; i < m; ++i) area2 += Vec2::cross(pts[i], pts[(i + 1) % m]);
      if (m < 3 || area2 < 1.0e-5f) {
        log::warn("physics: {}: polygon has no area (points coincide or lie on a line)", what);
        return false;
      }
      // The definition is written only after every check has passed, so a refused polygon is left
      // as the caller gave it.
      s.pointCount = m;
      for (int i = 0; i < m; ++i) s.points[i] = pts[i];
      for (int i = m; i < ShapeDef::kMaxPolygonPoints; ++i) s.points[i] = {};
      return true;
    }
  }
  log::warn("physics: {}: unknown shape kind refused", what);
  return false;
}

void bakeShape(const ShapeDef& s, Vec2 pos, float angle, BakedShape& out) {
  out.isCircle = s.kind == ShapeKind::Circle;
  if (out.isCircle) {
    out.circle.m_radius = s.radius;
    out.circle.m_p = toB2(place(s.offset, pos, angle));
  } else {
    bakePolygon(s, pos, angle, out.polygon);
  }
}

// Both type checks come before the casts and before any write, so on false the target is
// unchanged. The second one turns away Box2D's edge and chain shapes, which are neither circle nor
// polygon.
bool bakeInPlace(const ShapeDef& s, Vec2 pos, float angle, b2Shape& target) {
  bool circle = s.kind == ShapeKind::Circle;
  if (circle != (target.GetType() == b2Shape::e_circle)) return false;
  if (!circle && target.GetType() != b2Shape::e_polygon) return false;
  if (circle) {
    auto& c = static_cast<b2CircleShape&>(target);
    c.m_radius = s.radius;
    c.m_p = toB2(place(s.offset, pos, angle));
  } else {
    bakePolygon(s, pos, angle, static_cast<b2PolygonShape&>(target));
  }
  return true;
}

}  // namespace pv::physics_detail
