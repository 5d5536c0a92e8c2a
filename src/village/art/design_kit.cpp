/*
 * Provides drawing helpers for art laid out in its own design units: a canvas that fits those
 * units into a pixel image, colour blends, soft light effects, text labels, and a repeatable
 * scatter value. The canvas sets a scaling transform on its painter, and the shapes are then given
 * in design units. The label function reads that scale back from the painter so that it can make
 * its letters at the final pixel size. Apart from the canvas, the helpers keep nothing between
 * calls.
 */
#include "village/art/design_kit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/font.h"
#include "engine/render/text_cache.h"
#include "engine/ui/ui_text.h"

namespace pv::villageart::designkit {

// Alpha is blended along with the colour. t is not clamped: 0 gives a, 1 gives b, and values
// outside that range overshoot.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color desaturate(Color c, float t) {
  // The weights add up to 1, so white and greys are unchanged. Pure red has a grey of 0.3, and t =
  // 0.5 turns it into (0.65, 0.15, 0.15).
  float grey = c.r * 0.3f + c.g * 0.55f + c.b * 0.15f;
  return mix(c, Color{grey, grey, grey, c.a}, t);
}

Color cream() { return Color::hex("#FFF4DC"); }
Color brownEdge() { return Color::hex("#8A5A2B"); }
Color ink() { return Color::hex("#4A2C17"); }

int clampSide(int px) { return std::clamp(px, 1, Image::kMaxSide); }

// The painter is built on img, so img has to be declared before it in the class. Sizes are read
// back from img because clampSide may have changed w and h.
DesignCanvas::DesignCanvas(int w, int h, float designW, float designH) : img(clampSide(w), clampSide(h)), painter(img) {
  float sx = float(img.width()) / std::max(designW, 1e-3f), sy = float(img.height()) / std::max(designH, 1e-3f);
  // The smaller ratio keeps the whole design visible and undistorted, and the rest becomes an even
  // margin. A 100 by 100 design on a 200 by 100 image gets scale 1 and an offset of 50 in x.
  scale = std::min(sx, sy);
  Vec2 off{(float(img.width()) - designW * scale) * 0.5f, (float(img.height()) - designH * scale) * 0.5f};
  // Scaling comes first because off is already in pixels; the other way round it would be scaled
  // too.
  design_ = Affine::scale(scale).then(Affine::translate(off));
  painter.setTransform(design_);
}

void DesignCanvas::useDesign() { painter.setTransform(design_); }

void glow(Painter& p, Vec2 c, float radius, Color color) {
  p.fillCircle(
      c, radius,
      Paint::radial(c, radius, {{0.f, color}, {0.4f, color.withAlpha(color.a * 0.5f)}, {1.f, color.withAlpha(0.f)}}));
}

void floorShadow(Painter& p, Vec2 c, Vec2 radii, float strength) {
  Color dark{0.18f, 0.1f, 0.05f, strength};
  p.fillEllipse(
      c, radii,
      Paint::radial(c, radii, {{0.f, dark}, {0.6f, dark.withAlpha(strength * 0.7f)}, {1.f, dark.withAlpha(0.f)}}));
}

// fill is the share of each slot a ray takes up: 8 rays with fill 0.5 have slots of 45 degrees and
// are 22.5 wide. Rotation 0 points the first ray straight up. A count of zero or less draws
// nothing, which also guards the division.
void rays(Painter& p, Vec2 c, float radius, int count, Color color, float rotation, float fill) {
  if (count <= 0) return;
  Paint fade =
      Paint::radial(c, radius, {{0.f, color}, {0.55f, color.withAlpha(color.a * 0.6f)}, {1.f, color.withAlpha(0.f)}});
  Path wedges;
  const float slot = 2.f * kPi / float(count), half = slot * fill * 0.5f;
  for (int i = 0; i < count; ++i) {
    float a = rotation - kPi * 0.5f + slot * float(i);
    Vec2 pts[3] = {c, c + Vec2{std::cos(a - half), std::sin(a - half)} * radius,
                   c + Vec2{std::cos(a + half), std::sin(a + half)} * radius};
    wedges.addPolygon(pts);
  }
  // The wedges share one path and one fill, so they fade together from the centre.
  p.fill(wedges, fade);
}

void twinkle(Painter& p, Vec2 c, float radius, Color color) {
  // The control points lie close to the centre, at 16% of the radius on the diagonals, and pull
  // the sides inwards into four sharp points.
  float k = radius * 0.16f;
  Path s;
  s.moveTo(c + Vec2{0, -radius});
  s.quadTo(c + Vec2{k, -k}, c + Vec2{radius, 0});
  s.quadTo(c + Vec2{k, k}, c + Vec2{0, radius});
  s.quadTo(c + Vec2{-k, k}, c + Vec2{-radius, 0});
  s.quadTo(c + Vec2{-k, -k}, c + Vec2{0, -radius});
  s.close();
  p.fill(s, Paint::solid(color));
}

void sheen(Painter& p, Vec2 c, Vec2 radii, float radians, float strength) {
  turned(p, c, radians, [&] {
    p.fillEllipse(c, radii,
                  Paint::linear(c + Vec2{0, -radii.y}, c + Vec2{0, radii.y}, Color{1, 1, 1, strength},
                                Color{1, 1, 1, strength * 0.15f}));
  });
}

// Centres one line of text on a point, or draws nothing without a font or text. The letters are
// made at pixel size and then drawn back in design units.
void label(Painter& p, std::string_view text, Vec2 centre, float height, Color fill, Color outline, float outlineWidth,
           float radians) {
  auto font = uiFont(true);
  if (!font || text.empty()) return;
  const float scale = std::max(p.transform().meanScale(), 1e-3f);
  // DejaVu Sans Bold's capitals are about 0.73 em tall: size the em so the capitals get `height`.
  TextStyle style;
  style.font = font;
  // For height 20 at scale 2 this is 20 / 0.73 * 2 = 54.8, rounded to 55. Because of the lower
  // limit of 4, very small labels come out larger than asked.
  style.size = std::clamp(std::round(height / 0.73f * scale), 4.f, float(Font::kMaxPixelSize));
  style.color = fill;
  // A requested outline is at least one pixel wide, so it does not vanish at small scales.
  style.outlineWidth = outlineWidth > 0.f ? std::max(1.f, std::round(outlineWidth * scale)) : 0.f;
  style.outlineColor = outline;
  style.align = HAlign::Center;
  // The cache lives for this call only, so each label is rendered afresh.
  TextCache cache(font, TextCacheLimits{4, size_t(8) << 20});
  Texture t = cache.get(text, style);
  if (!t) return;
  const Image& img = t.image();
  float w = float(img.width()) / scale, h = float(img.height()) / scale;
  // The block holds ascent and descent; the capitals' middle sits a little above the block's middle.
  Vec2 topLeft{centre.x - w * 0.5f, centre.y - h * 0.5f + style.size / scale * 0.03f};
  turned(p, centre, radians, [&] { p.drawImage(img, {topLeft.x, topLeft.y, w, h}); });
}

void chainTo(Path& path, Vec2 a, Vec2 b, float step) {
  // Rounding up keeps segments no longer than step, which itself counts as at least 1: a distance
  // of 25 with step 10 gives 3 segments of 8.33.
  int n = std::max(1, int(std::ceil(Vec2::distance(a, b) / std::max(step, 1.f))));
  path.moveTo(a);
  for (int i = 1; i <= n; ++i) path.lineTo(Vec2::lerp(a, b, float(i) / float(n)));
}

// An integer hash: the same i and seed give the same value each time, so scattered details stay
// put. Unsigned arithmetic may wrap here without harm.
float scatter(int i, int seed) {
  uint32_t v = uint32_t(i) * 374761393u + uint32_t(seed) * 668265263u + 0x9E3779B9u;
  v = (v ^ (v >> 13)) * 1274126177u;
  v ^= v >> 16;
  // Keeps 24 bits, which a float holds exactly, so the result can be 0 but stays below 1.
  return float(v & 0xFFFFFFu) / float(0x1000000);
}

}  // namespace pv::villageart::designkit
