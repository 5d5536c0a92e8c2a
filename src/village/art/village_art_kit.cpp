/*
 * Wraps village numbers onto the five villages and supplies the drawing steps that pictures are
 * built from. A picture starts with a canvas, whose scale and offset go onto the painter as its
 * transform; an Ink made with the same scale then tones colours for day or dusk and draws shadows.
 * Coins and gems take that Ink, while glows, twinkles and white highlights bypass it and stay
 * bright at dusk.
 */
#include "village/art/village_art_kit.h"

#include <algorithm>
#include <cmath>

#include "art/art_kit.h"

namespace pv::villageart {

Village villageAt(int index) {
  int i = index % kVillageCount;
  // The remainder keeps the sign of the index, so a negative one is lifted into range: -1 becomes
  // 4, which is Snow, while -5 gives 0, which is Meadow.
  if (i < 0) i += kVillageCount;
  return kAllVillages[i];
}

const char* villageWord(Village v) {
  switch (v) {
    case Village::Meadow: return "meadow";
    case Village::Seaside: return "seaside";
    case Village::Forest: return "forest";
    case Village::Mountain: return "mountain";
    case Village::Snow: return "snow";
  }
  // Reached only by a value outside the enum, such as a cast number.
  return "meadow";
}

}  // namespace pv::villageart

namespace pv::villageart::kit {

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color cream() { return Color::hex("#FFF4DC"); }
Color brown() { return Color::hex("#8A5A2B"); }

int clampSide(int px) { return std::clamp(px, 1, Image::kMaxSide); }

Canvas canvas(int w, int h, float designW, float designH) {
  w = clampSide(w);
  h = clampSide(h);
  // The smaller ratio makes the whole frame fit, and the spare pixels are split evenly. A 1000 by
  // 1000 frame on a 200 by 100 image gets scale min(0.2, 0.1) = 0.1 and offset (50, 0).
  float s = std::min(float(w) / designW, float(h) / designH);
  return {Image(w, h), s, {(float(w) - designW * s) * 0.5f, (float(h) - designH * s) * 0.5f}};
}

// Scale comes first because the offset is already in pixels; the other way round it would be
// scaled too.
void useDesign(Painter& p, const Canvas& c) { p.setTransform(Affine::scale(c.scale).then(Affine::translate(c.offset))); }

Color Ink::operator()(Color c) const {
  if (light_ == Light::Day) return c;
  // Evening: the picture loses a third of its light and turns towards a dusky violet; the warm
  // channel keeps a little more so walls and wood still read warm against the cool sky.
  const Color shade{0.23f, 0.17f, 0.36f, 1.f};
  // Each channel is cut by its own factor, then moved 24 percent towards the shade. White ends
  // near (0.62, 0.50, 0.68), and black is lifted to about (0.06, 0.04, 0.09).
  Color graded{c.r * 0.74f, c.g * 0.6f, c.b * 0.78f, c.a};
  Color out = mix(graded, shade.withAlpha(c.a), 0.24f);
  out.a = c.a;
  return out;
}

Paint Ink::linear(Vec2 from, Vec2 to, Color c0, Color c1) const { return Paint::linear(from, to, (*this)(c0), (*this)(c1)); }

Paint Ink::linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) const {
  for (auto& s : stops) s.color = (*this)(s.color);
  return Paint::linear(from, to, std::move(stops));
}

Paint Ink::radial(Vec2 centre, Vec2 radii, std::vector<GradientStop> stops) const {
  for (auto& s : stops) s.color = (*this)(s.color);
  return Paint::radial(centre, radii, std::move(stops));
}

void Ink::shadow(Painter& p, const Path& path, float alpha, Vec2 offset, float blur) const {
  // The shadow colour is chosen directly for each light instead of being toned, and dusk makes it
  // a fifth denser.
  const Color tone = dusk() ? Color{0.08f, 0.04f, 0.16f, alpha * 1.2f} : Color{0.12f, 0.16f, 0.28f, alpha};
  p.shadow(path, tone, offset * scale_, blur);
}

void glow(Painter& p, Vec2 c, float radius, Color color) {
  p.fillCircle(c, radius,
               Paint::radial(c, radius,
                             {{0.f, color}, {0.35f, color.withAlpha(color.a * 0.55f)}, {1.f, color.withAlpha(0.f)}}));
}

void twinkle(Painter& p, Vec2 c, float radius, Color color) { art::twinkle(p, c, radius, color); }

void coinFace(Painter& p, const Ink& ink, Vec2 c, float r) {
  // The HUD coin's parts, in proportion to its radius of 42.
  float k = r / 42.f;
  p.fillCircle(c + Vec2{0, 2.5f * k}, r, ink.solid("#A8650C"));
  p.fillCircle(c, r, ink.solid("#B7740F"));
  p.fillCircle(c, 39.f * k,
               ink.linear(c - Vec2{39.f, 39.f} * k, c + Vec2{39.f, 39.f} * k,
                          {{0.f, Color::hex("#FFF3B0")}, {0.5f, Color::hex("#FFC93A")}, {1.f, Color::hex("#D98E14")}}));
  p.strokeCircle(c, 30.f * k, 3.f * k, ink.solid(Color::hex("#C07A10").withAlpha(0.8f)));
  p.fill(Path().addStar(c + Vec2{0.f, 1.f * k}, 21.f * k, 9.f * k, 5), ink.solid("#C07A10"));
  p.fill(Path().addStar(c, 19.f * k, 8.f * k, 5), ink.solid("#FFE27A"));
  art::rotatedAbout(p, c + Vec2{-16.f, -22.f} * k, -0.5f,
                    [&] { p.fillEllipse(c + Vec2{-16.f, -22.f} * k, {12.f * k, 6.f * k}, Paint::solid(Color{1, 1, 1, 0.6f})); });
}

void coinLying(Painter& p, const Ink& ink, Vec2 c, float r, float tilt) {
  tilt = std::clamp(tilt, 0.2f, 1.f);
  Vec2 radii{r, r * tilt};
  // The edge gets thicker as the coin tips away: for r = 100 it is 8.8 at tilt 1 and about 17.4 at
  // tilt 0.35.
  float edge = r * 0.22f * (1.f - tilt * 0.6f);
  p.fillEllipse(c + Vec2{0, edge}, radii, ink.solid("#A8650C"));
  // Joins the widest points of the lower and upper ellipses, which would otherwise leave notches
  // at both sides. The face is painted afterwards and covers the middle.
  p.fill(Path::rect({c.x - r, c.y, 2.f * r, edge}), ink.solid("#B7740F"));
  p.fillEllipse(c, radii, ink.solid("#C98312"));
  p.fillEllipse(c, radii * 0.9f,
                ink.linear(c - Vec2{r, r * tilt}, c + Vec2{r, r * tilt},
                           {{0.f, Color::hex("#FFF3B0")}, {0.5f, Color::hex("#FFC93A")}, {1.f, Color::hex("#E09A18")}}));
  p.stroke(Path::ellipse(c, radii * 0.68f), r * 0.07f, ink.solid(Color::hex("#C07A10").withAlpha(0.7f)));
  p.fillEllipse(c + Vec2{-r * 0.35f, -r * 0.45f * tilt}, {r * 0.28f, r * 0.12f * tilt + r * 0.03f},
                Paint::solid(Color{1, 1, 1, 0.55f}));
}

void gem(Painter& p, const Ink& ink, Vec2 c, float r, Color base) {
  Path outline = polygon({c + Vec2{-r, -r * 0.25f}, c + Vec2{-r * 0.55f, -r * 0.8f}, c + Vec2{r * 0.55f, -r * 0.8f},
                          c + Vec2{r, -r * 0.25f}, c + Vec2{0, r}});
  ink.shadow(p, outline, 0.35f, {0, r * 0.08f}, r * 0.1f);
  // This gradient stays visible on the left pavilion and the crown corners, which get no facet of
  // their own below.
  p.fill(outline, ink.linear(c + Vec2{0, -r}, c + Vec2{0, r}, lighten(base, 0.2f), darken(base, 0.35f)));
  // Lit table and crown facets, darker pavilion.
  p.fill(polygon({c + Vec2{-r * 0.55f, -r * 0.8f}, c + Vec2{r * 0.55f, -r * 0.8f}, c + Vec2{r * 0.3f, -r * 0.25f},
                  c + Vec2{-r * 0.3f, -r * 0.25f}}),
         ink.solid(lighten(base, 0.45f)));
  p.fill(polygon({c + Vec2{-r * 0.3f, -r * 0.25f}, c + Vec2{r * 0.3f, -r * 0.25f}, c + Vec2{0, r}}),
         ink.solid(lighten(base, 0.12f)));
  p.fill(polygon({c + Vec2{r * 0.3f, -r * 0.25f}, c + Vec2{r, -r * 0.25f}, c + Vec2{0, r}}), ink.solid(darken(base, 0.2f)));
  twinkle(p, c + Vec2{-r * 0.35f, -r * 0.55f}, r * 0.42f, Color{1, 1, 1, 0.95f});
}

Path polygon(std::initializer_list<Vec2> pts) {
  Path path;
  path.addPolygon(std::span<const Vec2>(pts.begin(), pts.size()), true);
  return path;
}

Path blob(Vec2 c, Vec2 r, const float* wobble, int n, float turn) {
  // The clamp keeps the loop inside the fixed array of 16. It also means `wobble` must hold at
  // least three values, even for a smaller `n`.
  n = std::clamp(n, 3, 16);
  Vec2 pts[16];
  for (int i = 0; i < n; ++i) {
    float a = turn + 2.f * kPi * float(i) / float(n);
    pts[i] = c + Vec2{std::cos(a) * r.x, std::sin(a) * r.y} * wobble[i];
  }
  Path b;
  // The curve starts halfway between the last and first points and runs from midpoint to midpoint,
  // with the points as controls. Neighbouring pieces share a tangent at each midpoint, and the
  // modulo leads the last one back to the start.
  b.moveTo(Vec2::lerp(pts[n - 1], pts[0], 0.5f));
  for (int i = 0; i < n; ++i) b.quadTo(pts[i], Vec2::lerp(pts[i], pts[(i + 1) % n], 0.5f));
  b.close();
  return b;
}

float hash01(int i, int seed) {
  uint32_t x = uint32_t(i) * 0x9E3779B1u + uint32_t(seed) * 0x85EBCA77u + 0x27D4EB2Fu;
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  x *= 0x297A2D39u;
  x ^= x >> 15;
  // Only 24 bits are kept because a float holds them exactly; the largest result is 16777215 /
  // 16777216, still below 1. Dividing all 32 bits could round up to 1.
  return float(x & 0xFFFFFFu) / float(0x1000000);
}

}  // namespace pv::villageart::kit
