// Curve: a function of time through keyframes, cubic Hermite between keys.
//
// Each key has a value and an incoming and outgoing slope (value units per time unit). Equal
// in/out slopes make the curve smooth through the key; smoothTangents() computes such slopes from
// the neighbours (Catmull-Rom-like finite differences), linearTangents() makes every segment a
// straight line. Outside the keys' time range evaluate() holds the first or last value. A plain
// value: copy it freely; evaluation is const and allocation-free.
#pragma once
#include <initializer_list>
#include <vector>

namespace pv {

struct CurveKey {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;   // slope arriving at the key
  float outTangent = 0.f;  // slope leaving the key
};

class Curve {
 public:
  Curve() = default;
  /// Keys in any order; they are sorted by time (a later key at the same time replaces an earlier).
  Curve(std::initializer_list<CurveKey> keys);
  explicit Curve(std::vector<CurveKey> keys);
  /// Straight line from (t0, v0) to (t1, v1).
  static Curve line(float t0, float v0, float t1, float v1);

  /// Inserts a key in time order, replacing a key at the same time; returns its index, or −1 for a
  /// non-finite key (ignored). Tangents are kept as given: call smoothTangents/linearTangents after.
  int addKey(CurveKey k);
  int addKey(float time, float value) { return addKey(CurveKey{time, value}); }
  void setTangents(int index, float inTangent, float outTangent);
  const std::vector<CurveKey>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  int size() const { return int(keys_.size()); }
  float startTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

  /// Interior keys get the slope between their neighbours (in = out, so the curve is smooth there);
  /// the end keys get the slope of their one segment. With `flatAtExtrema`, a key higher or lower
  /// than both neighbours gets slope 0, so the curve never overshoots it (for keyframed motion).
  void smoothTangents(bool flatAtExtrema = false);
  /// Every segment a straight line between its keys.
  void linearTangents();

  /// Value at `t`; 0 for an empty curve.
  float evaluate(float t) const;
  /// First derivative at `t` (0 outside the key range).
  float slope(float t) const;

 private:
  void normalize();
  int segmentAt(float t) const;  // index i of the segment [i, i+1] holding t; keys_.size() ≥ 2

  std::vector<CurveKey> keys_;
};

}  // namespace pv
