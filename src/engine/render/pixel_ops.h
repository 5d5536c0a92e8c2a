// Pixel arithmetic shared by the painter, the text renderer and the image sampler.
//
// Images store straight alpha; blending and filtering are done in premultiplied float so that edges
// against transparency keep their colour instead of fading to black.
#pragma once
#include <algorithm>

#include "engine/render/image.h"

namespace pv {

/// Premultiplied RGBA in [0, 1].
struct Premul {
  float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
  Premul operator+(Premul o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Premul operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

inline Premul toPremul(Color c) {
  float a = std::clamp(c.a, 0.f, 1.f);
  return {std::clamp(c.r, 0.f, 1.f) * a, std::clamp(c.g, 0.f, 1.f) * a, std::clamp(c.b, 0.f, 1.f) * a, a};
}
inline Premul toPremul(Rgba8 p) {
  constexpr float k = 1.f / 255.f;
  float a = p.a * k;
  return {p.r * k * a, p.g * k * a, p.b * k * a, a};
}
inline Color toStraight(Premul p) {
  if (p.a <= 1e-6f) return Color::clear();
  float inv = 1.f / p.a;
  return {std::min(1.f, p.r * inv), std::min(1.f, p.g * inv), std::min(1.f, p.b * inv), std::min(1.f, p.a)};
}
inline Rgba8 toRgba8(Premul p) {
  Rgba8 out = Rgba8::from(toStraight(p));
  // A pixel whose alpha rounds to zero keeps no colour, so fully transparent is always 0,0,0,0.
  return out.a == 0 ? Rgba8{} : out;
}

/// Conversion of a colour known to be opaque.
inline Rgba8 opaqueRgba8(Premul p) {
  auto q = [](float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return {q(p.r), q(p.g), q(p.b), 255};
}

/// Source-over of a premultiplied colour onto a straight-alpha pixel.
inline void blendOver(Rgba8& dst, Premul src) {
  if (src.a <= 0.f) return;
  if (src.a >= 1.f) {
    dst = opaqueRgba8(src);
    return;
  }
  Premul d = toPremul(dst);
  float k = 1.f - src.a;
  dst = toRgba8({src.r + d.r * k, src.g + d.g * k, src.b + d.b * k, src.a + d.a * k});
}

/// Draws `src` over `dst` with its top-left at (x, y) and its alpha scaled by `opacity`; parts
/// outside `dst` are skipped.
void compositeOver(Image& dst, const Image& src, int x, int y, float opacity = 1.f);

}  // namespace pv
