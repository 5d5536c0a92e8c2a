// Small geometry shared by the aiming line and its dots.
#pragma once
#include <cmath>

#include "engine/core/vec2.h"

namespace pv::aim {

/// Points closer than this (squared distance) count as the same point.
constexpr float kSamePointSq = 1e-10f;

inline bool samePoint(Vec2 a, Vec2 b) {
  Vec2 d = a - b;
  return d.x * d.x + d.y * d.y < kSamePointSq;
}

/// Unsigned angle between two vectors in degrees (0..180); 0 when either is zero.
inline float unsignedAngleDeg(Vec2 a, Vec2 b) {
  float la = a.length(), lb = b.length();
  if (la <= 0.f || lb <= 0.f) return 0.f;
  float c = Vec2::dot(a, b) / (la * lb);
  c = std::fmax(-1.f, std::fmin(1.f, c));
  return std::acos(c) * 57.29577951308232f;
}

}  // namespace pv::aim
