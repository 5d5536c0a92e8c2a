/*
 * Builds the shared shapes of the room pieces: `tones` derives four shades from a base colour, and
 * the boxes, boards, legs and pillows spend them on gradients, rims and grain. Painting functions
 * draw at once into the painter they are given, so call order is stacking order, while `heart` and
 * `leafShape` return a path for the caller to fill. `woodBox` sets and clears the painter's clip
 * while it works, so do not count on a clip lasting through it.
 */
#include "village/art/room_paint_kit.h"

#include <algorithm>
#include <cmath>

namespace pv::villageart::roomkit {

namespace {
float roomKitLightness(Color c) { return c.r * 0.3f + c.g * 0.55f + c.b * 0.15f; }
}  // namespace

Color PieceLook::leaf() const { return plain ? Color::hex("#B9B6A4") : Color::hex("#5DB85A"); }
Color PieceLook::leafDark() const { return plain ? Color::hex("#9C9886") : Color::hex("#3A8F42"); }

Color PieceLook::live(Color c) const {
  if (!plain) return c;
  // Keep a little of the lightness so neighbouring details still read apart.
  float l = std::clamp(roomKitLightness(c), 0.f, 1.f);
  // Lightness picks a point between two fixed beiges: black gives the darker one, white the
  // lighter. The hue and alpha of `c` are dropped.
  return mix(Color::hex("#A99E8E"), Color::hex("#E6DFD3"), l);
}

Tones tones(Color c) { return {lighten(c, 0.22f), c, darken(c, 0.16f), darken(c, 0.34f)}; }

void softBox(Painter& p, const Rect& r, float radius, Color base) {
  Tones t = tones(base);
  Path shape = Path::roundedRect(r, radius);
  p.fill(shape, Paint::solid(t.shade));
  // The inset lets the shade show as a rim 2 pixels wide at the sides, 1 at the top and 4 at the
  // bottom, so the box looks thicker below.
  Rect in{r.x + 2.f, r.y + 1.f, r.w - 4.f, r.h - 5.f};
  p.fill(Path::roundedRect(in, std::max(0.f, radius - 2.f)),
         Paint::linear({0, r.y}, {0, r.y + r.h}, {{0.f, t.light}, {0.45f, t.base}, {1.f, mix(t.base, t.shade, 0.6f)}}));
  // A 70-pixel cushion gets an 11.2-pixel highlight; from a height of 87.5 on it stays at 14. The
  // width test below keeps the highlight's width positive for radii of 10 and more.
  float hl = std::min(r.h * 0.16f, 14.f);
  if (r.w > radius * 1.2f && r.h > hl * 2.f)
    p.fill(Path::roundedRect(
               {r.x + std::max(radius * 0.6f, 6.f), r.y + hl * 0.45f, r.w - 2.f * std::max(radius * 0.6f, 6.f), hl},
               hl * 0.5f),
           Paint::solid(Color{1, 1, 1, 0.22f}));
}

void woodBox(Painter& p, const Rect& r, float radius, Color wood, bool grain) {
  Tones t = tones(wood);
  Path shape = Path::roundedRect(r, radius);
  p.fill(shape, Paint::linear({0, r.y}, {0, r.y + r.h}, t.light, t.shade));
  if (grain && r.w > 12.f && r.h > 12.f) {
    p.setClip(shape);
    bool along = r.w >= r.h;
    // Strips about 14 pixels wide with a line between neighbours: a post 28 wide has n = 2 and one
    // line down its middle, a rail 44 high has lines at its thirds.
    int n = std::max(2, int((along ? r.h : r.w) / 14.f));
    for (int i = 1; i < n; ++i) {
      float f = float(i) / float(n);
      float wob = (designkit::scatter(i, int(r.x + r.y)) - 0.5f) * 6.f;
      if (along) {
        float y = r.y + r.h * f;
        Path g;
        g.moveTo({r.x, y});
        g.cubicTo({r.x + r.w * 0.3f, y + wob}, {r.x + r.w * 0.7f, y - wob}, {r.x + r.w, y});
        p.stroke(g, 1.4f, Paint::solid(t.deep.withAlpha(0.22f)));
      } else {
        float x = r.x + r.w * f;
        Path g;
        g.moveTo({x, r.y});
        g.cubicTo({x + wob, r.y + r.h * 0.3f}, {x - wob, r.y + r.h * 0.7f}, {x, r.y + r.h});
        p.stroke(g, 1.4f, Paint::solid(t.deep.withAlpha(0.22f)));
      }
    }
    p.clearClip();
  }
  // Stroked after the clip is gone, since the clip would cut off the outer half of this edge.
  p.stroke(shape, 2.f, Paint::solid(t.deep.withAlpha(0.35f)));
}

void board(Painter& p, const Rect& r, Color wood) {
  Tones t = tones(wood);
  p.fillRoundedRect(r, std::min(r.h, r.w) * 0.2f, Paint::solid(t.shade));
  p.fillRoundedRect({r.x, r.y, r.w, r.h * 0.45f}, std::min(r.h * 0.45f, r.w) * 0.3f, Paint::solid(t.light));
}

// The outline runs down the right side, across the foot and back up the mirrored left. A leg 24
// wide narrows to 10.8 at three quarters of its length and widens to 14.4 at the foot.
void turnedLeg(Painter& p, Vec2 top, float length, float width, Color wood) {
  Tones t = tones(wood);
  Path leg;
  const float w = width * 0.5f;
  leg.moveTo({top.x - w, top.y});
  leg.lineTo({top.x + w, top.y});
  leg.cubicTo({top.x + w * 1.1f, top.y + length * 0.35f}, {top.x + w * 0.35f, top.y + length * 0.5f},
              {top.x + w * 0.45f, top.y + length * 0.75f});
  leg.lineTo({top.x + w * 0.6f, top.y + length});
  leg.lineTo({top.x - w * 0.6f, top.y + length});
  leg.lineTo({top.x - w * 0.45f, top.y + length * 0.75f});
  leg.cubicTo({top.x - w * 0.35f, top.y + length * 0.5f}, {top.x - w * 1.1f, top.y + length * 0.35f},
              {top.x - w, top.y});
  leg.close();
  p.fill(leg, Paint::linear({top.x - w, 0}, {top.x + w, 0}, t.light, t.deep));
}

// The foot is half as wide as the top and its centre moves by `lean`, so a left leg needs a
// negative value to lean outward.
void taperedLeg(Painter& p, Vec2 top, float length, float width, float lean, Color wood) {
  Tones t = tones(wood);
  Vec2 q[4] = {{top.x - width * 0.5f, top.y},
               {top.x + width * 0.5f, top.y},
               {top.x + lean + width * 0.25f, top.y + length},
               {top.x + lean - width * 0.25f, top.y + length}};
  p.fillPolygon(q, Paint::linear({top.x - width * 0.5f, 0}, {top.x + width * 0.5f, 0}, t.light, t.shade));
}

void pillow(Painter& p, Vec2 c, Vec2 half, float radians, Color base) {
  Tones t = tones(base);
  designkit::turned(p, c, radians, [&] {
    Path s;
    // Puffed sides pinched at the corners, as a stuffed pillow looks.
    s.moveTo({c.x - half.x, c.y - half.y});
    // A quadratic curve goes halfway to its control point, so the middle of this edge sits at 0.89
    // of the half height: 42.7 for 48.
    s.quadTo({c.x, c.y - half.y * 0.78f}, {c.x + half.x, c.y - half.y});
    s.quadTo({c.x + half.x * 0.82f, c.y}, {c.x + half.x, c.y + half.y});
    s.quadTo({c.x, c.y + half.y * 0.82f}, {c.x - half.x, c.y + half.y});
    s.quadTo({c.x - half.x * 0.82f, c.y}, {c.x - half.x, c.y - half.y});
    s.close();
    p.fill(s, Paint::linear({0, c.y - half.y}, {0, c.y + half.y}, t.light, t.shade));
    p.fillCircle(c, std::min(half.x, half.y) * 0.09f, Paint::solid(t.deep));
    p.fillEllipse({c.x - half.x * 0.35f, c.y - half.y * 0.45f}, {half.x * 0.3f, half.y * 0.12f},
                  Paint::solid(Color{1, 1, 1, 0.25f}));
  });
}

// `cell` must be above 0 or the loops never advance. Bands start every second cell and the last
// may overrun `r`: with 10-pixel cells, a width of 45 gets columns at 0, 20 and 40, the last
// ending at 50.
void gingham(Painter& p, const Rect& r, float cell, Color ground, Color a) {
  // All opaque: bands of the half tone, and the full colour where they cross.
  Color half = mix(ground, a, 0.5f);
  p.fill(Path::rect(r), Paint::solid(ground));
  Path cols, rows, cross;
  for (float x = r.x; x < r.x + r.w; x += cell * 2.f) cols.addRect({x, r.y, cell, r.h});
  for (float y = r.y; y < r.y + r.h; y += cell * 2.f) {
    rows.addRect({r.x, y, r.w, cell});
    for (float x = r.x; x < r.x + r.w; x += cell * 2.f) cross.addRect({x, y, cell, cell});
  }
  p.fill(cols, Paint::solid(half));
  p.fill(rows, Paint::solid(half));
  p.fill(cross, Paint::solid(a));
}

void stripes(Painter& p, const Rect& r, float width, float step, Color c, bool vertical) {
  Path s;
  if (vertical)
    for (float x = r.x; x < r.x + r.w; x += step) s.addRect({x, r.y, width, r.h});
  else
    for (float y = r.y; y < r.y + r.h; y += step) s.addRect({r.x, y, r.w, width});
  p.fill(s, Paint::solid(c));
}

// `r` is the distance of the petal centres, not the outer radius: petals reach 1.72 × r, about
// 15.5 for r = 9.
void flower(Painter& p, Vec2 c, float r, Color petal, Color heartColor) {
  Path petals;
  for (int k = 0; k < 5; ++k) {
    float a = float(k) / 5.f * 2.f * kPi - kPi * 0.5f;
    petals.addCircle({c.x + std::cos(a) * r, c.y + std::sin(a) * r}, r * 0.72f);
  }
  p.fill(petals, Paint::solid(petal));
  p.fillCircle(c, r * 0.55f, Paint::solid(heartColor));
}

void snowflake(Painter& p, Vec2 c, float r, float width, Color color) {
  Paint paint = Paint::solid(color);
  for (int k = 0; k < 6; ++k) {
    float a = float(k) * kPi / 3.f - kPi * 0.5f;
    Vec2 d{std::cos(a), std::sin(a)};
    p.line(c, c + d * r, width, paint);
    Vec2 m = c + d * (r * 0.6f);
    Vec2 b1 = Vec2{std::cos(a + 0.7f), std::sin(a + 0.7f)} * (r * 0.3f);
    Vec2 b2 = Vec2{std::cos(a - 0.7f), std::sin(a - 0.7f)} * (r * 0.3f);
    p.line(m, m + b1, width * 0.8f, paint);
    p.line(m, m + b2, width * 0.8f, paint);
  }
}

Path heart(Vec2 c, float s) {
  Path h;
  h.moveTo({c.x, c.y + s * 0.5f});
  h.cubicTo({c.x - s * 0.9f, c.y - s * 0.05f}, {c.x - s * 0.5f, c.y - s * 0.75f}, {c.x, c.y - s * 0.3f});
  h.cubicTo({c.x + s * 0.5f, c.y - s * 0.75f}, {c.x + s * 0.9f, c.y - s * 0.05f}, {c.x, c.y + s * 0.5f});
  h.close();
  return h;
}

// The control points lie half of `width` to either side, and a cubic reaches three quarters of
// that offset, so a width of 20 paints a leaf about 15 across.
Path leafShape(Vec2 base, Vec2 tip, float width) {
  Vec2 d = tip - base, n = Vec2{-d.y, d.x}.normalized() * (width * 0.5f);
  Vec2 m1 = base + d * 0.3f, m2 = base + d * 0.7f;
  Path l;
  l.moveTo(base);
  l.cubicTo(m1 + n, m2 + n, tip);
  l.cubicTo(m2 - n, m1 - n, base);
  l.close();
  return l;
}

}  // namespace pv::villageart::roomkit
