// 2D affine transform (translation, rotation in degrees counter-clockwise, non-uniform scale).
#pragma once
#include "engine/core/vec2.h"

namespace pv {

struct Affine {
  // | a c tx |
  // | b d ty |
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine trs(Vec2 t, float rotDeg, Vec2 s) {
    float r = rotDeg * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-20f) return {};
    float id = 1.f / det;
    Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  Vec2 translation() const { return {tx, ty}; }
  float rotationDeg() const { return std::atan2(b, a) * kRad2Deg; }
  Vec2 scale() const {
    float sx = std::sqrt(a * a + b * b);
    float det = a * d - b * c;
    return {sx, sx > 1e-12f ? det / sx : 0.f};
  }
};

}  // namespace pv
