/*
 * Stores keyframes and evaluates a cubic Hermite curve between them. The constructors and addKey
 * both keep keys_ finite and sorted with strictly increasing times, and the rest relies on that:
 * lookups are binary searches and slopes divide by the time between neighbouring keys. Tangents
 * are stored rather than derived on reading, so they must be recomputed or set after keys change.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cmath>

namespace pv {

Curve::Curve(std::initializer_list<CurveKey> keys) : keys_(keys) { normalize(); }
Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) { normalize(); }

Curve Curve::line(float t0, float v0, float t1, float v1) {
  // With t0 == t1 only the second key survives, and linearTangents gives it slope 0.
  Curve c{{t0, v0}, {t1, v1}};
  c.linearTangents();
  return c;
}

void Curve::normalize() {
  // Must come before the sort: a NaN time compares false with everything, which breaks the
  // ordering std::stable_sort requires.
  std::erase_if(keys_, [](const CurveKey& k) {
    return !std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inTangent) ||
           !std::isfinite(k.outTangent);
  });
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  // Keep the last of keys sharing a time, as addKey would.
  std::vector<CurveKey> out;
  for (const CurveKey& k : keys_) {
    if (!out.empty() && out.back().time == k.time) out.back() = k;
    else out.push_back(k);
  }
  keys_ = std::move(out);
}

int Curve::addKey(CurveKey k) {
  if (!std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inTangent) ||
      !std::isfinite(k.outTangent))
    return -1;
  // Finds the first key at or after k.time, which is either the key to replace or the one to
  // insert before, so no new sort is needed.
  auto it = std::lower_bound(keys_.begin(), keys_.end(), k.time,
                             [](const CurveKey& a, float t) { return a.time < t; });
  if (it != keys_.end() && it->time == k.time) {
    *it = k;
    return int(it - keys_.begin());
  }
  return int(keys_.insert(it, k) - keys_.begin());
}

void Curve::setTangents(int i, float in, float out) {
  if (i < 0 || i >= size() || !std::isfinite(in) || !std::isfinite(out)) return;
  keys_[i].inTangent = in;
  keys_[i].outTangent = out;
}

void Curve::smoothTangents(bool flatAtExtrema) {
  const int n = size();
  if (n == 1) keys_[0].inTangent = keys_[0].outTangent = 0.f;
  if (n < 2) return;
  auto segSlope = [&](int i) {
    return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
  };
  keys_[0].inTangent = keys_[0].outTangent = segSlope(0);
  keys_[n - 1].inTangent = keys_[n - 1].outTangent = segSlope(n - 2);
  for (int i = 1; i + 1 < n; ++i) {
    const CurveKey &a = keys_[i - 1], &k = keys_[i], &b = keys_[i + 1];
    float m = (b.value - a.value) / (b.time - a.time);
    // A product of 0 counts too, so a key level with one neighbour is also flattened. Values 0, 3,
    // 1 at times 0, 1, 2 give 3 * -2 = -6, hence slope 0 instead of 0.5.
    if (flatAtExtrema && (k.value - a.value) * (b.value - k.value) <= 0.f) m = 0.f;
    keys_[i].inTangent = keys_[i].outTangent = m;
  }
}

void Curve::linearTangents() {
  const int n = size();
  if (n == 1) keys_[0].inTangent = keys_[0].outTangent = 0.f;
  for (int i = 0; i + 1 < n; ++i) {
    float m = (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    keys_[i].outTangent = m;
    keys_[i + 1].inTangent = m;
  }
  if (n >= 2) {
    keys_[0].inTangent = keys_[0].outTangent;
    keys_[n - 1].outTangent = keys_[n - 1].inTangent;
  }
}

int Curve::segmentAt(float t) const {
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                             [](float x, const CurveKey& k) { return x < k.time; });
  int i = int(it - keys_.begin()) - 1;
  // At the last key's time the search gives size() - 1, which starts no segment; the clamp moves
  // it back to the final one.
  return std::clamp(i, 0, size() - 2);
}

float Curve::evaluate(float t) const {
  if (keys_.empty()) return 0.f;
  if (!(t > keys_.front().time)) return keys_.front().value;  // NaN holds the start too
  if (t >= keys_.back().time) return keys_.back().value;
  const int i = segmentAt(t);
  const CurveKey &a = keys_[i], &b = keys_[i + 1];
  const float dt = b.time - a.time;
  const float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are per time unit but the basis runs on s, hence the factor dt. Keys (0, 0) and (2,
  // 4) with slopes 2 at t = 0.5 give s = 0.25 and 0.5625 + 0.625 - 0.1875 = 1, on the straight
  // line.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float Curve::slope(float t) const {
  if (keys_.size() < 2 || !(t >= keys_.front().time) || t > keys_.back().time) return 0.f;
  const int i = segmentAt(t);
  const CurveKey &a = keys_[i], &b = keys_[i + 1];
  const float dt = b.time - a.time;
  const float s = (t - a.time) / dt, s2 = s * s;
  const float d00 = 6 * s2 - 6 * s, d10 = 3 * s2 - 4 * s + 1, d01 = -6 * s2 + 6 * s, d11 = 3 * s2 - 2 * s;
  // Derivative by s divided by dt; in the tangent terms that cancels the dt that evaluate
  // multiplies in.
  return (d00 * a.value + d01 * b.value) / dt + d10 * a.outTangent + d11 * b.inTangent;
}

}  // namespace pv
