// Vector paths for the painter: contours of lines, quadratic and cubic Béziers, with helpers for the
// shapes the game's art is made of (circles, ellipses, rounded rectangles, polygons, stars).
//
// Coordinates are image pixels, x right and y down, unless the painter has a transform. Angles are
// radians and grow clockwise on screen (because y points down). Curves stay exact until a fill or
// stroke flattens them after the transform, so scaling a path up never shows facets.
#pragma once
#include <span>
#include <vector>

#include "engine/core/vec2.h"

namespace pv {

/// 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

  static Affine translate(Vec2 t) { return {1.f, 0.f, 0.f, 1.f, t.x, t.y}; }
  static Affine scale(float sx, float sy) { return {sx, 0.f, 0.f, sy, 0.f, 0.f}; }
  static Affine scale(float s) { return scale(s, s); }
  static Affine rotate(float radians);
  /// The map that applies `*this` first and `next` after it.
  Affine then(const Affine& next) const;
  Affine inverse() const;  // identity if the map is singular
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  /// Geometric mean of the axis scales: converts a stroke width or blur radius to output pixels.
  float meanScale() const;
};

class Path {
 public:
  struct Contour {
    std::vector<Vec2> points;
    bool closed = false;
  };

  Path& moveTo(Vec2 p);
  /// Starts a contour at `p` if none is open.
  Path& lineTo(Vec2 p);
  Path& quadTo(Vec2 control, Vec2 p);
  Path& cubicTo(Vec2 c1, Vec2 c2, Vec2 p);
  Path& close();

  /// Elliptical arc from angle `from` to `to` (radians, either direction); joined to the open contour
  /// by a line, or starting a new one.
  Path& arc(Vec2 centre, Vec2 radii, float from, float to);

  // Closed shapes; each is its own contour, drawn clockwise on screen. `reverse` draws it the other
  // way, which cuts a hole in a non-zero fill.
  Path& addCircle(Vec2 centre, float radius, bool reverse = false);
  Path& addEllipse(Vec2 centre, Vec2 radii, bool reverse = false);
  Path& addRect(const Rect& r, bool reverse = false);
  /// Corner radius is clamped to half the shorter side.
  Path& addRoundedRect(const Rect& r, float radius, bool reverse = false);
  Path& addPolygon(std::span<const Vec2> points, bool closed = true);
  /// Regular star with `points` tips; the first tip points up when `rotation` is 0.
  Path& addStar(Vec2 centre, float outerRadius, float innerRadius, int points, float rotation = 0.f);

  bool empty() const { return ops_.empty(); }
  void clear();

  /// Polylines of the path after `xf`, with chord error at most `tolerance` output pixels.
  std::vector<Contour> flatten(const Affine& xf = {}, float tolerance = 0.1f) const;

 private:
  enum class Op : unsigned char { Move, Line, Quad, Cubic, Close };
  std::vector<Op> ops_;
  std::vector<Vec2> pts_;
  bool open_ = false;
};

}  // namespace pv
