/*
 * Builds a path from two Curves, x and y, that share one parameter u, and samples it into a table
 * of travelled length. setPoints rebuilds everything in order: points, curves, then the table,
 * which is measured by calling evaluate on the finished curves. Movement at even speed goes
 * through the table, from distance back to u.
 */
#include "engine/anim/curve_path.h"

#include <algorithm>
#include <cmath>

namespace pv {
namespace {
// An average: samples are even in u, so with chords 1 and 3 the 48 steps split 12 and 36.
constexpr int kSamplesPerSegment = 24;
}

CurvePath2D CurvePath2D::arc(Vec2 a, Vec2 b, float bend) {
  Vec2 d = b - a;
  // d turned a quarter turn, with the same length, so bend is a fraction of the distance: (0, 0)
  // to (4, 0) with bend 0.5 puts the middle at (2, 2).
  Vec2 left{-d.y, d.x};
  return CurvePath2D({a, (a + b) * 0.5f + left * bend, b});
}

void CurvePath2D::setPoints(std::vector<Vec2> pts) {
  points_.clear();
  for (Vec2 p : pts) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // A repeated point would give two keys at one parameter value.
    if (!points_.empty() && Vec2::distance(points_.back(), p) < 1e-6f) continue;
    points_.push_back(p);
  }
  x_ = Curve();
  y_ = Curve();
  tableU_.clear();
  tableLen_.clear();
  length_ = 0.f;
  if (points_.size() < 2) return;

  std::vector<float> chord(points_.size(), 0.f);
  for (size_t i = 1; i < points_.size(); ++i)
    chord[i] = chord[i - 1] + Vec2::distance(points_[i - 1], points_[i]);
  const float total = chord.back();
  // Chords of 1 and 3 give u = 0, 0.25 and 1. The total is above zero because near-repeats were
  // dropped.
  for (size_t i = 0; i < points_.size(); ++i) {
    // The last key sits at exactly 1 so that evaluate(1) is the last point.
    float u = i + 1 == points_.size() ? 1.f : chord[i] / total;
    x_.addKey(u, points_[i].x);
    y_.addKey(u, points_[i].y);
  }
  x_.smoothTangents();
  y_.smoothTangents();

  const int samples = kSamplesPerSegment * int(points_.size() - 1);
  tableU_.reserve(samples + 1);
  tableLen_.reserve(samples + 1);
  Vec2 prev = evaluate(0.f);
  tableU_.push_back(0.f);
  tableLen_.push_back(0.f);
  for (int i = 1; i <= samples; ++i) {
    float u = float(i) / float(samples);
    Vec2 p = evaluate(u);
    length_ += Vec2::distance(prev, p);
    tableU_.push_back(u);
    tableLen_.push_back(length_);
    prev = p;
  }
}

Vec2 CurvePath2D::evaluate(float u) const {
  if (points_.empty()) return {};
  if (points_.size() == 1) return points_[0];
  // Non-finite input, infinity included, counts as 0.
  u = std::clamp(std::isfinite(u) ? u : 0.f, 0.f, 1.f);
  if (u >= 1.f) return points_.back();
  if (u <= 0.f) return points_.front();
  return {x_.evaluate(u), y_.evaluate(u)};
}

Vec2 CurvePath2D::direction(float u) const {
  if (points_.size() < 2) return {};
  u = std::clamp(std::isfinite(u) ? u : 0.f, 0.f, 1.f);
  return Vec2{x_.slope(u), y_.slope(u)}.normalized();
}

float CurvePath2D::paramAtDistance(float d) const {
  auto it = std::lower_bound(tableLen_.begin(), tableLen_.end(), d);
  if (it == tableLen_.begin()) return 0.f;
  if (it == tableLen_.end()) return 1.f;
  size_t i = size_t(it - tableLen_.begin());
  float l0 = tableLen_[i - 1], l1 = tableLen_[i];
  // Linear between samples: lengths 2 and 6 at u = 0.5 and 1 give d = 3 the fraction 0.25, so u =
  // 0.625.
  float f = l1 > l0 ? (d - l0) / (l1 - l0) : 0.f;
  return tableU_[i - 1] + (tableU_[i] - tableU_[i - 1]) * f;
}

Vec2 CurvePath2D::evaluateByDistance(float s) const {
  if (points_.size() < 2) return evaluate(0.f);
  s = std::clamp(std::isfinite(s) ? s : 0.f, 0.f, 1.f);
  if (s >= 1.f) return points_.back();
  return evaluate(paramAtDistance(s * length_));
}

}  // namespace pv
