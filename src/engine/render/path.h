// Vector paths for the painter: contours of lines, quadratic and cubic Béziers, with helpers for the
// shapes the game's art is made of (circles, ellipses, rounded rectangles, polygons, stars).
//
// Coordinates are image pixels, x right and y down, unless the painter has a transform. Angles are
// radians and grow clockwise on screen (because y points down). Curves stay exact until a fill or
// stroke flattens them after the transform, so scaling a path up never shows facets.
#pragma once
#include <span>
#include <utility>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/vec2.h"

namespace pv {

class Path {
 public:
  struct Contour {
    std::vector<Vec2> points;
    bool closed = false;
  };

  // Single-shape paths, for passing straight to a fill, stroke, clip or shadow.
  static Path circle(Vec2 centre, float radius) { return std::move(Path().addCircle(centre, radius)); }
  static Path ellipse(Vec2 centre, Vec2 radii) { return std::move(Path().addEllipse(centre, radii)); }
  static Path rect(const Rect& r) { return std::move(Path().addRect(r)); }
  static Path roundedRect(const Rect& r, float radius) { return std::move(Path().addRoundedRect(r, radius)); }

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
  std::vector<Contour> flatten(const Affine& xf = {}, float tolerance = 0.02f) const;

 private:
  enum class Op : unsigned char { Move, Line, Quad, Cubic, Close };
  std::vector<Op> ops_;
  std::vector<Vec2> pts_;
  bool open_ = false;
};

}  // namespace pv
