// CurvePath2D: a smooth 2D path through points (a pet flying from its bubble to the goal icon).
//
// The path passes through every point, parameterised by u in [0, 1] in proportion to the distance
// between points (chord length), with smoothed tangents so that it bends without corners. Points that
// repeat the previous one, and non-finite points, are dropped. A plain value; evaluation is const.
#pragma once
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/vec2.h"

namespace pv {

class CurvePath2D {
 public:
  CurvePath2D() = default;
  explicit CurvePath2D(std::vector<Vec2> points) { setPoints(std::move(points)); }
  /// Three-point arc from `a` to `b` whose middle is pushed sideways by `bend` × the distance
  /// (positive bends to the left of the direction a→b).
  static CurvePath2D arc(Vec2 a, Vec2 b, float bend);

  void setPoints(std::vector<Vec2> points);
  const std::vector<Vec2>& points() const { return points_; }
  bool empty() const { return points_.empty(); }

  /// Point at parameter u (clamped to [0, 1]): the first point at 0, the last at 1. An empty path
  /// gives (0, 0).
  Vec2 evaluate(float u) const;
  /// Unit direction of travel at u; (0, 0) for a path of fewer than two points.
  Vec2 direction(float u) const;
  /// Length in world units, estimated from a fine polyline (error well under 1% for gentle bends).
  float length() const { return length_; }
  /// Point at fraction s of the path's length (clamped to [0, 1]): even speed along the path.
  Vec2 evaluateByDistance(float s) const;

 private:
  float paramAtDistance(float d) const;

  std::vector<Vec2> points_;
  Curve x_, y_;
  std::vector<float> tableU_, tableLen_;  // arc-length samples, increasing
  float length_ = 0.f;
};

}  // namespace pv
