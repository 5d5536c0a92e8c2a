/*
 * Paints widget textures on the CPU. uiShapeSlices draws a shape just large enough for its corners
 * and keeps the result in a small cache, while uiShapeImage paints a full-size shape afresh on
 * each call; both go through paintShape. uiRadialMasked then works on a finished image, scaling
 * only its alpha.
 */
#include "engine/ui/ui_shapes.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <utility>

#include "engine/render/painter.h"
#include "engine/ui/ui_image.h"

namespace pv {

namespace {

constexpr size_t kMaxCachedShapes = 96;

void paintShape(Painter& p, const UIShapeStyle& s, const Rect& r) {
  // A radius beyond half the shorter side is cut to it, so a large radius gives a pill: 50 on a
  // 100 by 40 rect becomes 20.
  float radius = std::min(float(s.radius), std::min(r.w, r.h) * 0.5f);
  Path outer;
  outer.addRoundedRect(r, radius);
  // A soft shape is drawn from its fill colour alone; border and edge are not used.
  if (s.softness > 0) {
    p.shadow(outer, s.fill, {0.f, 0.f}, float(s.softness));
    return;
  }
  if (s.border <= 0) {
    p.fill(outer, Paint::solid(s.fill));
    return;
  }
  float b = std::min(float(s.border), std::min(r.w, r.h) * 0.5f);
  Rect inner{r.x + b, r.y + b, r.w - 2.f * b, r.h - 2.f * b};
  // Taking the border off the radius keeps both arcs on one centre, so the edge is equally wide
  // round the corner.
  float innerRadius = std::max(0.f, radius - b);
  if (s.fill.a >= 0.999f) {
    // Opaque fill over the full edge shape: no seam where the two anti-aliased edges meet.
    p.fill(outer, Paint::solid(s.edge));
    if (inner.w > 0 && inner.h > 0) p.fillRoundedRect(inner, innerRadius, Paint::solid(s.fill));
    return;
  }
  // A see-through fill would let a full edge shape show beneath it, so the edge is painted as a
  // ring only.
  Path ring = outer;
  if (inner.w > 0 && inner.h > 0) ring.addRoundedRect(inner, innerRadius, true);
  p.fill(ring, Paint::solid(s.edge));
  if (inner.w > 0 && inner.h > 0 && s.fill.a > 0.f) p.fillRoundedRect(inner, innerRadius, Paint::solid(s.fill));
}

}  // namespace

UIShapeSlices uiShapeSlices(const UIShapeStyle& style) {
  static std::list<std::pair<UIShapeStyle, UIShapeSlices>> cache;
  for (auto it = cache.begin(); it != cache.end(); ++it)
    if (it->first == style) {
      // Moves the hit to the front, which leaves the least recently used style at the back for
      // eviction. Splicing keeps the iterator valid for the return.
      cache.splice(cache.begin(), cache, it);
      return it->second;
    }
  UIShapeStyle s = style;
  s.radius = std::clamp(s.radius, 0, 512);
  s.border = std::clamp(s.border, 0, 512);
  s.softness = std::clamp(s.softness, 0, 256);
  UIShapeSlices out;
  out.margin = s.softness > 0 ? s.softness + 1 : 0;
  // The corner cells must hold the arc, the edge and the blur around them; the middle two pixels
  // are uniform along the edges, so stretching them is exact.
  out.slice = out.margin + std::max({s.radius, s.border, 1}) + s.softness;
  // Two corner cells plus two middle pixels. Radius 20, border 4 and softness 8 give margin 9,
  // slice 9 + 20 + 8 = 37 and a texture 76 pixels wide.
  int n = out.slice * 2 + 2;
  Image img(n, n);
  Painter p(img);
  float m = float(out.margin);
  paintShape(p, s, {m, m, float(n) - 2.f * m, float(n) - 2.f * m});
  out.texture = Texture(std::move(img), "ui-shape");
  // The key is the style as asked for, before clamping, so a repeated out-of-range request still
  // hits.
  cache.emplace_front(style, out);
  if (cache.size() > kMaxCachedShapes) cache.pop_back();
  return out;
}

Image uiShapeImage(const UIShapeStyle& style, int w, int h) {
  if (w <= 0 || h <= 0) return {};
  UIShapeStyle s = style;
  s.softness = 0;
  Image img(w, h);
  Painter p(img);
  paintShape(p, s, {0.f, 0.f, float(w), float(h)});
  return img;
}

Image uiRadialMasked(const Image& base, float amount, FillOrigin origin, bool clockwise) {
  Image out = base;
  int w = out.width(), h = out.height();
  if (w == 0 || h == 0) return out;
  // The wedge follows the image's own proportions, measured in pixels of its shorter side.
  float m = float(std::min(w, h));
  // Both axes are brought to the same span: a 200 by 100 image gets sx 0.5 and sy 1, so x and y
  // each run from about -50 to 50.
  float sx = m / float(w), sy = m / float(h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Vec2 v{(float(x) + 0.5f - float(w) * 0.5f) * sx, (float(y) + 0.5f - float(h) * 0.5f) * sy};
      float c = uiRadialCoverage(v, amount, origin, clockwise);
      Rgba8& px = out.at(x, y);
      px.a = uint8_t(std::lround(float(px.a) * c));
    }
  return out;
}

const Texture& uiWhiteTexture() {
  static const Texture white(Image(4, 4, Color::white()), "ui-white");
  return white;
}

}  // namespace pv
