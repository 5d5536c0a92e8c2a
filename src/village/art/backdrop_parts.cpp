/*
 * Paints the shared pieces of the village backdrops straight into a painter, in screen pixels.
 * layoutFor derives the ground line and the unit `u` from the building's square, and the pieces
 * that take a Layout scale and place themselves by it; the others get their spot and size from the
 * caller. Nothing is kept between calls, so the order of calls decides what covers what, and the
 * sky has to come first because it overwrites the whole image. Scattered things get their places
 * from kit::hash01 of an index and a seed.
 */
#include "village/art/backdrop_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/pixel_ops.h"
#include "village/art/backdrop_art.h"
#include "village/art/building_art.h"
#include "village/art/building_parts.h"

namespace pv::villageart::scenery {

using kit::darken;
using kit::lighten;

namespace scenerypaint {

// A vertical gradient written row by row: a full-screen fill through the painter would rasterise
// two million pixels of coverage for a sky that is one colour per row.
void skyRows(Image& img, const Paint& paint) {
  // The paint is sampled once per row, at the pixel's middle and at x = 0, so a paint that also
  // varies from left to right would lose that variation. Rows are overwritten, not blended.
  for (int y = 0; y < img.height(); ++y) {
    Rgba8 c = opaqueRgba8(paint.at({0.f, float(y) + 0.5f}));
    Rgba8* row = &img.at(0, y);
    std::fill(row, row + img.width(), c);
  }
}
}  // namespace scenerypaint

// The unit is the width of the building's square divided by the design frame, so one unit here is
// as long as one unit in the building picture. The ground line is a fraction of the square's
// height: a square 900 px high at y = 800 gives 800 + 0.88 * 900 = 1592.
Layout layoutFor(int w, int h) {
  Layout l;
  l.W = float(w);
  l.H = float(h);
  l.spot = buildingSpot(w, h);
  l.u = l.spot.w / parts::kFrame;
  l.gy = l.spot.y + l.spot.h * kBuildingGroundLine;
  return l;
}

void sky(Painter& p, const Ink& ink, const Layout& l, std::span<const GradientStop> day) {
  // The gradient ends 60 units below the horizon, which is 190 units above the ground line. The
  // dusk glow is centred on the same height.
  const float hz = l.horizon() + 60.f * l.u;
  if (!ink.dusk()) {
    scenerypaint::skyRows(p.target(), Paint::linear({0, 0}, {0, hz}, std::vector<GradientStop>(day.begin(), day.end())));
    return;
  }
  scenerypaint::skyRows(p.target(), Paint::linear({0, 0}, {0, hz},
                                                  {{0.f, Color::hex("#2A2763")},
                                                   {0.32f, Color::hex("#4E3C8C")},
                                                   {0.62f, Color::hex("#A45C9E")},
                                                   {0.84f, Color::hex("#EE8A80")},
                                                   {1.f, Color::hex("#FFC07E")}}));
  // The sun has just set behind the hills: a wide warm glow low on the right.
  Vec2 glowAt{l.W * 0.68f, hz};
  // Gradient and ellipse share centre and radii, and the last stop has zero alpha, so the glow
  // fades out exactly at its edge without a visible rim.
  p.fillEllipse(glowAt, {l.W * 0.75f, hz * 0.45f},
                Paint::radial(glowAt, {l.W * 0.75f, hz * 0.45f},
                              {{0.f, Color::hex("#FFD9908C")}, {0.5f, Color::hex("#FFB0803A")}, {1.f, Color::hex("#FFB08000")}}));
  // First stars in the violet upper sky.
  for (int i = 0; i < 70; ++i) {
    // Multiplying two hashes crowds the stars towards the top: 0.5 and 0.5 give a quarter of the
    // band, y = 0.1375 * hz, where a single hash would give half of it.
    Vec2 c{l.W * kit::hash01(i, 71), hz * 0.55f * kit::hash01(i, 72) * kit::hash01(i, 73)};
    // The lower limit of 0.5 keeps stars visible on small images: with u = 0.3 the factor would be
    // 0.33, and the smallest star would shrink from 0.6 px to 0.4 px.
    float r = (1.2f + 2.2f * kit::hash01(i, 74)) * std::max(l.u * 1.1f, 0.5f);
    float a = 0.5f + 0.5f * kit::hash01(i, 75);
    // Every ninth star, eight of the 70, gets a twinkle four times its radius, painted first so
    // that the star's disc stays on top.
    if (i % 9 == 0) kit::twinkle(p, c, r * 4.f, Color{1, 0.98f, 0.9f, a});
    p.fillCircle(c, r, Paint::solid(Color{1, 0.98f, 0.9f, a}));
  }
}

void sun(Painter& p, const Ink& ink, Vec2 c, float r) {
  if (ink.dusk()) return;
  p.fillCircle(c, r * 3.2f, Paint::radial(c, r * 3.2f, {{0.f, Color::hex("#FFF6B08C")}, {1.f, Color::hex("#FFF6B000")}}));
  // The pale centre is moved up and to the left of the disc's middle, which makes the flat circle
  // look like a ball.
  p.fillCircle(c, r, Paint::radial(c + Vec2{-r * 0.3f, -r * 0.3f}, r * 1.3f, {{0.f, Color::hex("#FFFBE0")}, {1.f, Color::hex("#FFD84A")}}));
}

void cloud(Painter& p, const Ink& ink, Vec2 c, float s, float alpha) {
  Color body = ink.dusk() ? Color::hex("#F3B8B8") : Color::white();
  Color shade = ink.dusk() ? Color::hex("#9C78B4") : Color::hex("#DCEFFF");
  // The shade goes under the puffs and reaches lower, to 0.52 s below the centre against their
  // 0.38 s, so a strip of it stays visible as the cloud's underside.
  p.fillEllipse({c.x, c.y + s * 0.22f}, {s * 1.2f, s * 0.3f}, Paint::solid(shade.withAlpha(alpha)));
  // The puffs share one path and one fill. Filled one by one, a translucent cloud would show
  // denser patches where they overlap.
  Path puff;
  puff.addCircle({c.x - s * 0.55f, c.y + s * 0.02f}, s * 0.36f);
  puff.addCircle({c.x + s * 0.02f, c.y - s * 0.2f}, s * 0.5f);
  puff.addCircle({c.x + s * 0.6f, c.y + s * 0.04f}, s * 0.34f);
  puff.addEllipse({c.x, c.y + s * 0.12f}, {s * 1.08f, s * 0.26f});
  p.fill(puff, Paint::linear({0, c.y - s * 0.7f}, {0, c.y + s * 0.4f}, body.withAlpha(alpha),
                             kit::mix(body, shade, 0.35f).withAlpha(alpha)));
}

void hill(Painter& p, const Ink& ink, const Layout& l, float baseY, float amp, float phase, Color top, Color bottom) {
  // A far hill stops a little below the building's ground line: the ground in front always covers
  // the rest, and filling it down to the bottom edge would cost a million pixels per layer.
  const float foot = baseY < l.gy - 100.f * l.u ? std::min(l.H, l.gy + 60.f * l.u) : l.H;
  Path path;
  path.moveTo({-2.f, foot + 2.f});
  constexpr int kSteps = 40;
  for (int i = 0; i <= kSteps; ++i) {
    float t = float(i) / kSteps;
    // Two sine waves of different length keep the crest from looking regular; together they move
    // it at most 1.35 * amp from baseY. As the second uses twice the phase, a new phase changes
    // the shape and does not merely slide it.
    float y = baseY - amp * std::sin(phase + t * kPi * 1.6f) - amp * 0.35f * std::sin(phase * 2.f + t * 9.f);
    path.lineTo({(l.W + 4.f) * t - 2.f, y});
  }
  path.lineTo({l.W + 2.f, foot + 2.f});
  path.close();
  p.fill(path, ink.vertical(baseY - amp, std::min(l.H, baseY + 0.5f * (l.H - baseY)), top, bottom));
}

void roundTree(Painter& p, const Ink& ink, Vec2 foot, float h, Color crown, Color shade) {
  float trunkW = h * 0.1f;
  p.fillEllipse(foot, {h * 0.3f, h * 0.05f}, ink.solid(Color{0.1f, 0.2f, 0.1f, 0.2f}));
  p.fillRoundedRect({foot.x - trunkW * 0.5f, foot.y - h * 0.45f, trunkW, h * 0.45f}, trunkW * 0.3f, ink.solid("#8A5A2B"));
  // The crown spans from 0.26 h to 0.98 h above the foot. The trunk reaches 0.45 h, so its upper
  // end is hidden behind the crown, which is painted later.
  Vec2 c{foot.x, foot.y - h * 0.62f};
  float r = h * 0.36f;
  Path crownPath;
  crownPath.addCircle(c, r);
  crownPath.addCircle(c + Vec2{-r * 0.6f, r * 0.3f}, r * 0.7f);
  crownPath.addCircle(c + Vec2{r * 0.62f, r * 0.28f}, r * 0.68f);
  p.fill(crownPath, ink.vertical(c.y - r, c.y + r, crown, shade));
  p.fillCircle(c + Vec2{-r * 0.35f, -r * 0.35f}, r * 0.28f, ink.solid(lighten(crown, 0.22f).withAlpha(0.7f)));
}

void pine(Painter& p, const Ink& ink, Vec2 foot, float h, Color body, Color shade, Color snow) {
  float trunkW = h * 0.08f;
  p.fill(Path::rect({foot.x - trunkW * 0.5f, foot.y - h * 0.16f, trunkW, h * 0.16f}), ink.solid("#6B4423"));
  for (int tier = 0; tier < 3; ++tier) {
    float t = float(tier);
    // Tier bases lie 0.12, 0.36 and 0.60 h above the foot and their tips at 0.58, 0.76 and 0.94 h.
    // Going from the bottom up lets each tier cover the tip of the one below.
    float base = foot.y - h * (0.12f + 0.24f * t);
    float top = base - h * (0.46f - 0.06f * t);
    float half = h * (0.3f - 0.07f * t);
    Path tri;
    tri.moveTo({foot.x, top});
    tri.quadTo({foot.x + half * 0.45f, base - h * 0.1f}, {foot.x + half, base});
    tri.quadTo({foot.x, base + h * 0.04f}, {foot.x - half, base});
    tri.quadTo({foot.x - half * 0.45f, base - h * 0.1f}, {foot.x, top});
    tri.close();
    p.fill(tri, ink.linear({foot.x - half, 0}, {foot.x + half, 0}, body, shade));
    if (snow.a > 0.f) {
      Path cap;
      float capY = top + (base - top) * 0.5f;
      float capHalf = half * 0.5f;
      cap.moveTo({foot.x, top});
      cap.lineTo({foot.x + capHalf, capY});
      cap.quadTo({foot.x + capHalf * 0.5f, capY + h * 0.05f}, {foot.x, capY});
      cap.quadTo({foot.x - capHalf * 0.5f, capY + h * 0.05f}, {foot.x - capHalf, capY});
      cap.close();
      p.fill(cap, ink.solid(snow));
    }
  }
}

void farHouse(Painter& p, const Ink& ink, Vec2 foot, float w, Color wall, Color roof) {
  float h = w * 0.55f;
  p.fill(Path::rect({foot.x - w * 0.5f, foot.y - h, w, h}), ink.linear({foot.x - w * 0.5f, 0}, {foot.x + w * 0.5f, 0}, wall, darken(wall, 0.15f)));
  // The eaves sit 1 px below the top of the wall, so no gap shows between them. Wall and roof add
  // up to the width: a house 100 px wide is 55 + 45 = 100 px high.
  p.fill(kit::polygon({{foot.x - w * 0.62f, foot.y - h + 1.f}, {foot.x, foot.y - h - w * 0.45f}, {foot.x + w * 0.62f, foot.y - h + 1.f}}),
         ink.solid(roof));
  for (float dx : {-0.25f, 0.25f}) {
    Rect r{foot.x + dx * w - w * 0.09f, foot.y - h * 0.7f, w * 0.18f, w * 0.18f};
    if (ink.dusk()) kit::glow(p, r.center(), w * 0.3f, Color::hex("#FFC65A").withAlpha(0.5f));
    p.fill(Path::rect(r), Paint::solid(ink.lamp(Color::hex("#9FD8FF"), Color::hex("#FFD36B"))));
  }
}

void grassTufts(Painter& p, const Ink& ink, const Layout& l, float y0, float y1, int count, Color c, int seed) {
  Paint paint = ink.solid(c);
  for (int i = 0; i < count; ++i) {
    // This uses the hash columns seed, seed + 1 and seed + 2. Two calls whose seeds are less than
    // three apart share a column, and their tufts would then follow related patterns.
    float x = l.W * kit::hash01(i, seed);
    float y = y0 + (y1 - y0) * kit::hash01(i, seed + 1);
    float s = (14.f + 14.f * kit::hash01(i, seed + 2)) * l.u;
    for (int k = -1; k <= 1; ++k)
      p.line({x, y}, {x + float(k) * s * 0.6f, y - s * (k == 0 ? 1.4f : 1.f)}, std::max(1.f, 4.f * l.u), paint);
  }
}

void flowers(Painter& p, const Ink& ink, const Layout& l, float y0, float y1, int count, int seed) {
  const Color petals[] = {Color::hex("#FF6F91"), Color::hex("#FFD21F"), Color::hex("#FFFFFF"), Color::hex("#B97BFF")};
  for (int i = 0; i < count; ++i) {
    float x = l.W * (0.02f + 0.96f * kit::hash01(i, seed));
    float y = y0 + (y1 - y0) * kit::hash01(i, seed + 1);
    // Flowers grow from 7 to 12 units as they come nearer to the viewer. The limit of 1 on the
    // divisor avoids a division by zero when y0 equals y1.
    float r = (7.f + 5.f * (y - y0) / std::max(1.f, y1 - y0)) * l.u;
    parts::flower(p, ink, {x, y}, r, petals[i % 4]);
  }
}

void path(Painter& p, const Ink& ink, const Layout& l, Color top, Color bottom, float bend) {
  float cx = l.W * 0.5f, y0 = l.gy + 40.f * l.u;
  // Both are half widths: the road is 180 units wide at the top and 0.68 of the screen at the
  // bottom.
  float w0 = 90.f * l.u, w1 = l.W * 0.34f;
  Path road;
  road.moveTo({cx - w0, y0});
  road.cubicTo({cx - w0 - bend, y0 + (l.H - y0) * 0.35f}, {cx - w1 + bend, l.H - (l.H - y0) * 0.35f}, {cx - w1 + bend * 0.4f, l.H + 4.f});
  road.lineTo({cx + w1 + bend * 0.4f, l.H + 4.f});
  road.cubicTo({cx + w1 + bend, l.H - (l.H - y0) * 0.35f}, {cx + w0 - bend, y0 + (l.H - y0) * 0.35f}, {cx + w0, y0});
  road.close();
  p.fill(road, ink.vertical(y0, l.H, top, bottom));
  // Pebbles are spread over 0.9 of a straight-sided road, but the real edges curve, so the clip
  // cuts off those that stray. It has to be cleared afterwards, or whatever is painted next would
  // be confined to the road.
  p.setClip(road);
  // Pebbles along the path.
  for (int i = 0; i < 26; ++i) {
    float t = kit::hash01(i, 91);
    Vec2 c{cx + (kit::hash01(i, 92) - 0.5f) * (w0 + (w1 - w0) * t) * 1.8f + bend * 0.2f, y0 + (l.H - y0) * t};
    float r = (4.f + 6.f * t) * l.u * (0.7f + 0.6f * kit::hash01(i, 93));
    p.fillEllipse(c, {r * 1.4f, r}, ink.solid(darken(bottom, 0.1f)));
  }
  p.clearClip();
}

void rock(Painter& p, const Ink& ink, Vec2 foot, float r, Color base) {
  ink.shadow(p, Path::ellipse(foot, {r * 1.1f, r * 0.2f}), 0.3f, {0, 2}, r * 0.15f);
  const float wob[] = {1.f, 0.85f, 1.05f, 0.9f, 1.1f, 0.95f, 1.f, 0.9f};
  // The 8 is the number of entries in `wob` and must change along with it.
  Path shape = kit::blob(foot + Vec2{0, -r * 0.55f}, {r * 1.05f, r * 0.62f}, wob, 8, 0.3f);
  p.fill(shape, ink.vertical(foot.y - r * 1.2f, foot.y, lighten(base, 0.12f), darken(base, 0.2f)));
  p.fillEllipse(foot + Vec2{-r * 0.35f, -r * 0.85f}, {r * 0.32f, r * 0.14f}, ink.solid(lighten(base, 0.4f).withAlpha(0.8f)));
}

void fireflies(Painter& p, const Ink& ink, const Layout& l, float y0, float y1, int count, int seed) {
  if (!ink.dusk()) return;
  for (int i = 0; i < count; ++i) {
    Vec2 c{l.W * kit::hash01(i, seed), y0 + (y1 - y0) * kit::hash01(i, seed + 1)};
    float r = (10.f + 8.f * kit::hash01(i, seed + 2)) * l.u;
    kit::glow(p, c, r, Color::hex("#F4FF9A").withAlpha(0.8f));
    p.fillCircle(c, r * 0.2f, Paint::solid(Color::hex("#FFFFE0")));
  }
}

}  // namespace pv::villageart::scenery
