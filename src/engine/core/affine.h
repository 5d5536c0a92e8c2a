// 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty. Used for scene-object transforms (world
// units, y up, rotation in degrees counter-clockwise) and by the painter (pixels, y down).
#pragma once
#include <cmath>

#include "engine/core/vec2.h"

namespace pv {

struct Affine {
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

  static Affine translate(Vec2 t) { return {1.f, 0.f, 0.f, 1.f, t.x, t.y}; }
  static Affine scale(float sx, float sy) { return {sx, 0.f, 0.f, sy, 0.f, 0.f}; }
  static Affine scale(float s) { return scale(s, s); }
  static Affine rotate(float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0.f, 0.f};
  }
  /// Translation · rotation (degrees) · scale: the local transform of a scene object.
  static Affine trs(Vec2 t, float rotDeg, Vec2 s) {
    float r = rotDeg * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  /// `*this` after `o` (o is applied first).
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  /// The map that applies `*this` first and `next` after it.
  Affine then(const Affine& next) const { return next * *this; }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  /// Identity if the map is singular.
  Affine inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-20f) return {};
    float id = 1.f / det;
    Affine r{d * id, -b * id, -c * id, a * id, 0.f, 0.f};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  Vec2 translation() const { return {tx, ty}; }
  float rotationDeg() const { return std::atan2(b, a) * kRad2Deg; }
  /// Axis scales; a mirrored map gives a negative y scale.
  Vec2 scaleFactors() const {
    float sx = std::sqrt(a * a + b * b);
    float det = a * d - b * c;
    return {sx, sx > 1e-12f ? det / sx : 0.f};
  }
  /// Geometric mean of the axis scales: converts a stroke width or blur radius to output pixels.
  float meanScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

}  // namespace pv
