/*
 * Small colour, scaling and outline helpers that the painters combine: a canvas fixes the image
 * and its scale, and `useDesign` must put that scale on the painter before design coordinates are
 * used.
 */
#include "riddles/art/riddle_art_kit.h"

#include <algorithm>

namespace pv::riddleart::kit {

Color ink() { return Color::hex("#3B2418"); }

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

int clampSide(int px) { return std::clamp(px, 1, Image::kMaxSide); }

Canvas canvas(int w, int h, float designW, float designH) {
  w = clampSide(w);
  h = clampSide(h);
  // The smaller ratio fits the whole design without distortion; 450×1200 for a 900×1200 design
  // gives 0.5 and leaves the lower half blank.
  Canvas c{Image(w, h), std::min(float(w) / designW, float(h) / designH)};
  return c;
}

void useDesign(Painter& p, const Canvas& c) { p.setTransform(Affine::scale(c.scale)); }

void outlined(Painter& p, const Path& path, const Paint& fill, float width) {
  // A stroke is centred on its path, so half of the doubled width lies outside.
  p.stroke(path, width * 2.f, Paint::solid(ink()));
  p.fill(path, fill);
}

void limb(Painter& p, Vec2 a, Vec2 b, float thickness, Color color, float outline) {
  p.line(a, b, thickness + outline * 2.f, Paint::solid(ink()));
  p.line(a, b, thickness, Paint::solid(color));
}

void glow(Painter& p, Vec2 c, float radius, Color color) {
  p.fillCircle(c, radius,
               Paint::radial(c, radius, {{0.f, color}, {0.45f, color.withAlpha(color.a * 0.45f)}, {1.f, color.withAlpha(0.f)}}));
}

}  // namespace pv::riddleart::kit
