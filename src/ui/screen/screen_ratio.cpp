/*
 * Turns a screen size into a two-decimal ratio and looks it up in three independent tables, where
 * a ratio without a row yields nullopt so the caller can keep its own value.
 */
#include "ui/screen/screen_ratio.h"

#include <cmath>

namespace pv {

namespace {
// The range rows' upper bound, compared in double precision (see the header).
bool screenRatioBelowRangeEnd(float r) { return double(r) < 2.2; }
}  // namespace

float screenRatio(Vec2 size) {
  // The negated tests also send NaN sides to 0.
  if (!(size.x > 0.f) || !(size.y > 0.f)) return 0.f;
  const float r = size.y / size.x;
  // Rounding lands on the same float as a literal such as 1.78f, so the tables can compare with
  // ==.
  return float(std::round(double(r) * 100.0) / 100.0);
}

std::optional<float> mapCameraSize(float r) {
  // First matching row wins: the order is the tuned table's.
  if (r == 1.6f) return 12.23f;
  if (r == 1.78f) return 13.6f;
  if (r == 1.5f) return 11.46f;
  if (r == 1.33f) return 10.16f;
  if (r == 1.67f) return 12.68f;
  if (r == 1.25f) return 9.5f;
  if (r == 2.06f) return 15.7f;
  if (r == 2.17f || r == 2.16f) return 16.45f;
  if (r == 2.11f) return 16.f;
  if (r == 2.12f || r == 2.13f || r == 2.09f) return 15.22f;
  // Must stay below the exact rows: 2.06 lies in this range but has its own size, while 2.05 ends
  // up here.
  if (r == 1.98f || (r >= 2.0f && screenRatioBelowRangeEnd(r))) return 15.f;
  return std::nullopt;
}

std::optional<float> levelCameraSize(float r) {
  if (r == 2.06f) return 8.f;
  if (r == 2.17f) return 8.4f;
  if (r == 2.11f) return 7.9f;
  if (r == 2.0f) return 7.68f;
  // 2.16 has no row of its own in this table and gets 7.8.
  if (r == 1.98f || (r > 2.0f && screenRatioBelowRangeEnd(r))) return 7.8f;
  return std::nullopt;
}

std::optional<float> riddleHouseOffset(float r) {
  if (r == 1.5f) return 156.f;
  if (r == 1.6f) return 70.f;
  if (r == 1.67f) return 40.f;
  if (r == 2.0f) return -45.f;
  if (r == 2.06f) return -70.f;
  if (r == 2.09f) return -85.f;
  if (r == 2.11f || r == 2.12f) return -90.f;
  if (r == 2.14f) return -110.f;
  if (r == 2.16f || r == 2.17f) return -117.f;
  if (r == 2.2f) return -130.f;
  if (r == 2.22f) return -140.f;
  if (r == 2.77f) return -363.f;
  return std::nullopt;
}

}  // namespace pv
