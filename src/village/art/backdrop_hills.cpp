// The forest clearing, the alpine meadow under the peaks and the snowfield.
#include <cmath>

#include "village/art/backdrop_parts.h"
#include "village/art/building_parts.h"

namespace pv::villageart::backdrops {

namespace hills {
using kit::darken;
using kit::Ink;
using kit::lighten;
using kit::polygon;
using scenery::Layout;

// Trees stand at even steps of W / (n - 1), each pushed right by up to half a step for a hash
// between 0 and 1, so the same seed gives the same row on every paint. n must be at least 2, or
// the step divides by zero. The last tree lands on the right edge or just past it.
void treeRow(Painter& p, const Ink& ink, const Layout& l, float y, float h, int n, Color body, Color shade, Color snow, int seed,
             bool gap) {
  for (int i = 0; i < n; ++i) {
    float x = l.W * (float(i) + 0.5f * kit::hash01(i, seed)) / float(n - 1);
    // With gap set, the middle 40% of the width stays open for the building. For n = 8 the step is
    // W / 7: tree 3 starts at 0.43 W and is skipped, tree 5 starts at 0.71 W and stays.
    if (gap && x > l.W * 0.3f && x < l.W * 0.7f) continue;
    scenery::pine(p, ink, {x, y + 14.f * l.u * kit::hash01(i, seed + 1)}, h * (0.8f + 0.4f * kit::hash01(i, seed + 2)), body, shade, snow);
  }
}

// A mountain with a snow cap, lit on its left face.
void peak(Painter& p, const Ink& ink, Vec2 top, float halfW, float baseY, Color rock, Color snowCol) {
  // y grows downwards, so baseY has to be larger than top.y. The vertical measures of the rock and
  // the snow line are shares of this h, which keeps the cap in proportion on small peaks.
  float h = baseY - top.y;
  Path m;
  m.moveTo({top.x - halfW, baseY});
  m.lineTo({top.x - halfW * 0.18f, top.y + h * 0.08f});
  // top is only the control point of the curve, so the summit is rounded and stays about 0.034 h
  // below top.y. For a peak 680 u high that is some 23 u.
  m.quadTo(top, {top.x + halfW * 0.12f, top.y + h * 0.06f});
  m.lineTo({top.x + halfW, baseY});
  m.close();
  p.fill(m, ink.vertical(top.y, baseY, rock, darken(rock, 0.12f)));
  // The shaded face and the snow cap are drawn larger than the rock on purpose. The cap starts at
  // 0.6 halfW on the left, where the slope at that height is only about 0.47 halfW out, and this
  // clip trims the rest.
  p.setClip(m);
  p.fill(polygon({top + Vec2{0, -10.f}, {top.x + halfW * 1.1f, baseY}, {top.x + halfW * 0.3f, baseY}}),
         ink.solid(darken(rock, 0.14f).withAlpha(0.7f)));  // the shaded face
  Path cap;
  float capY = top.y + h * 0.34f;
  cap.moveTo({top.x - halfW * 0.6f, top.y + h * 0.4f});
  cap.lineTo(top + Vec2{0, -20.f});
  cap.lineTo({top.x + halfW * 0.55f, top.y + h * 0.38f});
  // The lower edge of the snow runs from right to left in five steps of 0.23 halfW, from 0.55 to
  // -0.6, and so ends under the cap's first point. Odd steps pull the curve down by 0.1 h and even
  // ones slightly up, which gives uneven tongues.
  for (int k = 0; k < 5; ++k) {
    float x0 = top.x + halfW * (0.55f - 0.23f * float(k)), x1 = x0 - halfW * 0.23f;
    cap.quadTo({(x0 + x1) * 0.5f, capY + h * (k % 2 ? 0.1f : -0.02f)}, {x1, capY + h * 0.04f * float(k % 2)});
  }
  cap.close();
  p.fill(cap, ink.vertical(top.y, capY + h * 0.1f, snowCol, kit::mix(snowCol, Color::hex("#C9DAF2"), 0.6f)));
  // The tint is laid on while the clip is still set, so it colours the snow without spilling into
  // the sky.
  if (ink.dusk()) p.fill(cap, Paint::solid(Color::hex("#FF9FB040")));  // alpenglow
  // Without this, whatever is painted next would be cut to the outline of this mountain.
  p.clearClip();
}

// Seven fronds fan out around straight up (-90 degrees, as y points down), 0.32 radians apart. The
// outermost tips end only about 0.57 h high, below their control point at 0.8 h, so those fronds
// arch over and droop.
void fern(Painter& p, const Ink& ink, Vec2 foot, float h) {
  for (int k = -3; k <= 3; ++k) {
    float a = -kPi * 0.5f + float(k) * 0.32f;
    Vec2 tip = foot + Vec2{std::cos(a) * 1.2f, std::sin(a)} * h;
    // For negative odd k the remainder is -1, which still counts as true, so the two greens
    // alternate evenly on both sides.
    p.stroke(Path().moveTo(foot).quadTo(foot + Vec2{std::cos(a) * h * 0.5f, -h * 0.8f}, tip), h * 0.12f,
             ink.solid(k % 2 ? "#3E8F4A" : "#57A85A"));
  }
}

// foot is the bottom of the stem. The stem is s high and the cap's rim sits at 0.85 s, so the cap,
// painted second, hides the top of the stem.
void toadstool(Painter& p, const Ink& ink, Vec2 foot, float s) {
  p.fillRoundedRect({foot.x - s * 0.3f, foot.y - s, s * 0.6f, s}, s * 0.25f, ink.solid(kit::cream()));
  Path cap;
  cap.moveTo({foot.x - s, foot.y - s * 0.85f}).arc({foot.x, foot.y - s * 0.85f}, {s, s * 0.8f}, kPi, 2.f * kPi).close();
  p.fill(cap, ink.solid("#FF4D5E"));
  for (Vec2 d : {Vec2{-0.4f, -1.2f}, Vec2{0.35f, -1.3f}, Vec2{0.f, -1.5f}}) p.fillCircle(foot + d * s, s * 0.13f, ink.solid("#FFFFFF"));
}

// c is the middle of the log, not its foot: the log touches the ground at c.y + r, where the
// shadow lies. The cut face reaches 0.15 r past the right end to cover the rounded corner there.
void fallenLog(Painter& p, const Ink& ink, Vec2 c, float len, float r) {
  ink.shadow(p, Path::ellipse(c + Vec2{0, r}, {len * 0.55f, r * 0.3f}), 0.3f, {0, 3}, r * 0.2f);
  p.fillRoundedRect({c.x - len * 0.5f, c.y - r, len, r * 2.f}, r, ink.vertical(c.y - r, c.y + r, Color::hex("#B8743F"), Color::hex("#7A4A28")));
  p.fillEllipse({c.x + len * 0.5f - r * 0.4f, c.y}, {r * 0.55f, r}, ink.solid("#E8C08A"));
  p.strokeCircle({c.x + len * 0.5f - r * 0.4f, c.y}, r * 0.45f, std::max(1.f, r * 0.08f), ink.solid("#C4955E"));
}

// Curtains of the northern lights: thin vertical rays hanging from two wavy lines, brightest at
// their lower edge and fading upwards.
void aurora(Painter& p, const Layout& l, float hz) {
  const Color bands[] = {Color::hex("#7CFFB2"), Color::hex("#C08CFF")};
  // The step is kept at 2 pixels or more, so a small picture doesn't need a flood of hair-thin
  // rays. Each ray is 1.2 steps wide and overlaps the next, which leaves no dark slits between
  // them.
  const float step = std::max(2.f, 7.f * l.u);
  for (int b = 0; b < 2; ++b) {
    float base = hz * (0.36f + 0.16f * float(b));
    for (float x = -step; x < l.W + step; x += step) {
      float t = x / l.W;
      float bottom = base + hz * 0.07f * std::sin(t * 7.f + float(b) * 2.f) + hz * 0.03f * std::sin(t * 17.f);
      float len = hz * (0.16f + 0.08f * std::sin(t * 5.f + float(b)));
      float a = 0.18f + 0.16f * (0.5f + 0.5f * std::sin(t * 11.f + float(b) * 3.f));
      // Every ray needs a gradient of its own because its ends move with the waves. The opacity
      // peaks at 80% of the way down, between 0.18 and 0.34, and drops to nothing at the tip, so
      // the lower edge looks soft.
      p.fill(Path::rect({x, bottom - len, step * 1.2f, len}),
             Paint::linear({0, bottom - len}, {0, bottom}, {{0.f, bands[b].withAlpha(0.f)}, {0.8f, bands[b].withAlpha(a)},
                                                            {1.f, bands[b].withAlpha(0.f)}}));
    }
  }
}

// Flakes are scattered over the whole picture, so call this last to have them fall in front of the
// scenery. The colour for dusk is picked here, since the paint is made without the ink.
void snowflakes(Painter& p, const Ink& ink, const Layout& l, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    Vec2 c{l.W * kit::hash01(i, seed), l.H * kit::hash01(i, seed + 1)};
    float r = (3.f + 5.f * kit::hash01(i, seed + 2)) * l.u;
    p.fillCircle(c, r, Paint::solid((ink.dusk() ? Color::hex("#E8E4FF") : Color::white()).withAlpha(0.75f)));
  }
}

}  // namespace hills

// Layers go from far to near, and each hill covers the feet of the tree row before it. Moving a
// call changes what hides what. Tree greens get deeper towards the viewer, and only the nearest
// row leaves the gap.
void forest(Painter& p, const kit::Ink& ink, const scenery::Layout& l) {
  using namespace hills;
  using namespace scenery;
  const float hz = l.horizon(), u = l.u;
  const GradientStop day[] = {{0.f, Color::hex("#6CC7EA")}, {0.6f, Color::hex("#BDEBDD")}, {1.f, Color::hex("#E8F7D4")}};
  sky(p, ink, l, day);
  if (!ink.dusk()) {
    for (int i = 0; i < 4; ++i) {
      float x = l.W * (0.05f + 0.27f * float(i));
      // A shaft is 90 u wide at the top and 160 u at the bottom, leaning right. Its light has
      // faded out at the horizon, so the lower edge of the polygon doesn't show.
      p.fill(polygon({{x, 0}, {x + 90.f * u, 0}, {x + 330.f * u, hz + 100.f * u}, {x + 170.f * u, hz + 100.f * u}}),
             Paint::linear({0, 0}, {0, hz}, Color{1, 1, 0.9f, 0.22f}, Color{1, 1, 0.9f, 0.f}));
    }
  }
  cloud(p, ink, {l.W * 0.72f, hz * 0.2f}, 100.f * u, 0.7f);
  cloud(p, ink, {l.W * 0.22f, hz * 0.42f}, 70.f * u, 0.5f);
  treeRow(p, ink, l, hz - 10.f * u, 170.f * u, 14, Color::hex("#A9D9BE"), Color::hex("#93CCAB"), Color::clear(), 31, false);
  hill(p, ink, l, hz + 10.f * u, 10.f * u, 1.f, Color::hex("#A3D8A8"), Color::hex("#8CCB8E"));
  treeRow(p, ink, l, hz + 70.f * u, 230.f * u, 11, Color::hex("#6DBA80"), Color::hex("#4F9E66"), Color::clear(), 33, false);
  farHouse(p, ink, {l.W * 0.8f, hz + 60.f * u}, 60.f * u, Color::hex("#B8743F"), Color::hex("#4F9A55"));
  hill(p, ink, l, hz + 100.f * u, 14.f * u, 3.f, Color::hex("#7CC47A"), Color::hex("#5AAE5E"));
  treeRow(p, ink, l, hz + 160.f * u, 300.f * u, 8, Color::hex("#4FA86A"), Color::hex("#357E4C"), Color::clear(), 35, true);
  hill(p, ink, l, l.gy - 50.f * u, 10.f * u, 4.4f, Color::hex("#8FD070"), Color::hex("#4E9E4A"));
  path(p, ink, l, Color::hex("#D9B27C"), Color::hex("#B88A55"), -50.f * u);
  // Tall pines close by frame the clearing.
  pine(p, ink, {l.W * 0.16f, l.gy + 60.f * u}, 520.f * u, Color::hex("#3F9A62"), Color::hex("#2A7048"), Color::clear());
  pine(p, ink, {l.W * 0.86f, l.gy + 90.f * u}, 560.f * u, Color::hex("#3F9A62"), Color::hex("#2A7048"), Color::clear());
  // The two largest pines stand exactly on the side edges, so only their inner halves are seen and
  // they frame the view.
  pine(p, ink, {l.W * 0.0f, l.gy + 240.f * u}, 1000.f * u, Color::hex("#2F8452"), Color::hex("#1F5E3A"), Color::clear());
  pine(p, ink, {l.W * 1.0f, l.gy + 300.f * u}, 1100.f * u, Color::hex("#2F8452"), Color::hex("#1F5E3A"), Color::clear());
  parts::bush(p, ink, {l.W * 0.72f, l.gy + 250.f * u}, 70.f * u, Color::hex("#4FA85A"), 9, true);
  fallenLog(p, ink, {l.W * 0.18f, l.gy + 200.f * u}, 200.f * u, 34.f * u);
  // The extra 0.12 W moves the last two ferns right, giving 0.08, 0.36, 0.76 and 1.04 W. The last
  // one is rooted outside the picture and only its left fronds reach in.
  for (int i = 0; i < 4; ++i) fern(p, ink, {l.W * (0.08f + 0.28f * float(i)) + (i > 1 ? l.W * 0.12f : 0.f), l.H - (60.f + 60.f * float(i % 2)) * u}, 90.f * u);
  for (int i = 0; i < 5; ++i) toadstool(p, ink, {l.W * (0.76f + 0.04f * float(i)), l.gy + (170.f + 22.f * float(i % 2)) * u}, (24.f + 8.f * float(i % 3)) * u);
  grassTufts(p, ink, l, l.gy + 60.f * u, l.H - 10.f, 40, Color::hex("#2F7A3A"), 37);
  flowers(p, ink, l, l.gy + 120.f * u, l.H - 40.f * u, 20, 39);
  fireflies(p, ink, l, hz, l.H, 40, 41);
}

// The far peaks come first and the nearer, darker one overlaps them. Their flat bases lie 40 to 60
// u below the horizon, where the meadow hill painted afterwards can cover them.
void mountain(Painter& p, const kit::Ink& ink, const scenery::Layout& l) {
  using namespace hills;
  using namespace scenery;
  const float hz = l.horizon(), u = l.u;
  const GradientStop day[] = {{0.f, Color::hex("#4AA8F2")}, {0.6f, Color::hex("#A2D6FF")}, {1.f, Color::hex("#E4F3FF")}};
  sky(p, ink, l, day);
  sun(p, ink, {l.W * 0.14f, hz * 0.24f}, 60.f * u);
  cloud(p, ink, {l.W * 0.62f, hz * 0.16f}, 100.f * u, 0.85f);
  peak(p, ink, {l.W * 0.86f, hz - 460.f * u}, 420.f * u, hz + 40.f * u, Color::hex("#A9B9DC"), Color::hex("#F4F8FF"));
  peak(p, ink, {l.W * 0.3f, hz - 640.f * u}, 560.f * u, hz + 40.f * u, Color::hex("#92A6D0"), Color::hex("#FFFFFF"));
  peak(p, ink, {l.W * 0.62f, hz - 360.f * u}, 380.f * u, hz + 60.f * u, Color::hex("#8196C4"), Color::hex("#F4F8FF"));
  cloud(p, ink, {l.W * 0.45f, hz - 200.f * u}, 90.f * u, 0.6f);
  hill(p, ink, l, hz + 20.f * u, 40.f * u, 0.4f, Color::hex("#A7DC8A"), Color::hex("#86C970"));
  farHouse(p, ink, {l.W * 0.18f, hz + 10.f * u}, 54.f * u, Color::hex("#D08A45"), Color::hex("#7A4630"));
  farHouse(p, ink, {l.W * 0.74f, hz + 30.f * u}, 44.f * u, Color::hex("#D08A45"), Color::hex("#7A4630"));
  treeRow(p, ink, l, hz + 90.f * u, 200.f * u, 10, Color::hex("#4FA86A"), Color::hex("#357E4C"), Color::clear(), 51, true);
  hill(p, ink, l, l.gy - 55.f * u, 14.f * u, 2.6f, Color::hex("#94D674"), Color::hex("#5DAE52"));
  path(p, ink, l, Color::hex("#D8CDBA"), Color::hex("#B8AA92"), 40.f * u);
  pine(p, ink, {l.W * 0.06f, l.gy + 80.f * u}, 520.f * u, Color::hex("#3F9A62"), Color::hex("#2A7048"), Color::clear());
  pine(p, ink, {l.W * 0.95f, l.gy + 130.f * u}, 600.f * u, Color::hex("#3F9A62"), Color::hex("#2A7048"), Color::clear());
  rock(p, ink, {l.W * 0.2f, l.gy + 230.f * u}, 80.f * u, Color::hex("#B9B4AA"));
  rock(p, ink, {l.W * 0.27f, l.gy + 250.f * u}, 44.f * u, Color::hex("#C8C2B8"));
  rock(p, ink, {l.W * 0.84f, l.H - 150.f * u}, 70.f * u, Color::hex("#B9B4AA"));
  grassTufts(p, ink, l, l.gy + 60.f * u, l.H - 10.f, 36, Color::hex("#3E9442"), 53);
  flowers(p, ink, l, l.gy + 120.f * u, l.H - 30.f * u, 26, 55);
  // Blue gentians among the grass.
  for (int i = 0; i < 10; ++i) {
    // The range for y runs from l.gy + 120 u to l.H - 40 u (120 minus 160), so the flowers keep
    // clear of the bottom edge.
    Vec2 c{l.W * (0.04f + 0.92f * kit::hash01(i, 57)), l.gy + 120.f * u + (l.H - l.gy - 160.f * u) * kit::hash01(i, 58)};
    parts::flower(p, ink, c, 10.f * u, Color::hex("#4A7DFF"));
  }
  fireflies(p, ink, l, l.gy, l.H, 14, 59);
}

// The far-to-near order matters here too: white patches are laid on after the thing they cover,
// and the snowfall closes the scene.
void snow(Painter& p, const kit::Ink& ink, const scenery::Layout& l) {
  using namespace hills;
  using namespace scenery;
  const float hz = l.horizon(), u = l.u;
  const GradientStop day[] = {{0.f, Color::hex("#86C4EE")}, {0.6f, Color::hex("#CFE8FA")}, {1.f, Color::hex("#F4FAFF")}};
  sky(p, ink, l, day);
  // The aurora takes the sun's place at dusk. It has to follow the sky and precede the cloud and
  // peaks, which then stand in front of it.
  if (ink.dusk()) aurora(p, l, hz);
  else sun(p, ink, {l.W * 0.82f, hz * 0.26f}, 56.f * u);
  cloud(p, ink, {l.W * 0.24f, hz * 0.3f}, 100.f * u, 0.75f);
  peak(p, ink, {l.W * 0.2f, hz - 300.f * u}, 380.f * u, hz + 30.f * u, Color::hex("#C4D4EC"), Color::hex("#FFFFFF"));
  peak(p, ink, {l.W * 0.72f, hz - 380.f * u}, 460.f * u, hz + 30.f * u, Color::hex("#B4C6E4"), Color::hex("#FFFFFF"));
  hill(p, ink, l, hz + 10.f * u, 30.f * u, 0.9f, Color::hex("#F2F8FF"), Color::hex("#DCEAF8"));
  farHouse(p, ink, {l.W * 0.84f, hz + 20.f * u}, 50.f * u, Color::hex("#C0563E"), Color::hex("#F4F8FF"));
  treeRow(p, ink, l, hz + 70.f * u, 200.f * u, 12, Color::hex("#4F9C7A"), Color::hex("#3A7E62"), Color::hex("#FFFFFF"), 61, false);
  hill(p, ink, l, hz + 120.f * u, 16.f * u, 2.2f, Color::hex("#F6FAFF"), Color::hex("#D4E4F6"));
  treeRow(p, ink, l, hz + 180.f * u, 280.f * u, 7, Color::hex("#3F8F66"), Color::hex("#2A6A4E"), Color::hex("#FFFFFF"), 63, true);
  hill(p, ink, l, l.gy - 50.f * u, 12.f * u, 3.7f, Color::hex("#FFFFFF"), Color::hex("#D8E6F6"));
  path(p, ink, l, Color::hex("#DCE6F2"), Color::hex("#BFD0E4"), -40.f * u);
  pine(p, ink, {l.W * 0.06f, l.gy + 90.f * u}, 520.f * u, Color::hex("#3F8F66"), Color::hex("#2A6A4E"), Color::hex("#FFFFFF"));
  pine(p, ink, {l.W * 0.94f, l.gy + 140.f * u}, 580.f * u, Color::hex("#3F8F66"), Color::hex("#2A6A4E"), Color::hex("#FFFFFF"));
  // Drifts with their blue shadows.
  for (int i = 0; i < 6; ++i) {
    Vec2 c{l.W * (0.05f + 0.18f * float(i)), l.gy + (220.f + 120.f * kit::hash01(i, 65)) * u};
    // Of the six drifts, those at 0.41 and 0.59 W are dropped to leave the path open; 0.05, 0.23,
    // 0.77 and 0.95 W remain.
    if (c.x > l.W * 0.35f && c.x < l.W * 0.65f) continue;
    // The blue ellipse is 10 u lower and 10 u wider on each side than the white one, so a thin rim
    // of it shows as shadow.
    p.fillEllipse(c + Vec2{0, 10.f * u}, {150.f * u, 34.f * u}, ink.solid("#C8DAF0"));
    p.fillEllipse(c, {140.f * u, 36.f * u}, ink.solid("#FFFFFF"));
  }
  for (int i = 0; i < 2; ++i) {
    float x = i ? l.W * 0.8f : l.W * 0.22f;
    pine(p, ink, {x, l.gy + 330.f * u}, 240.f * u, Color::hex("#3F8F66"), Color::hex("#2A6A4E"), Color::hex("#FFFFFF"));
    rock(p, ink, {x + (i ? -120.f : 110.f) * u, l.gy + 360.f * u}, 50.f * u, Color::hex("#A9B8CC"));
    // The snow on the rock sits 38 u above the rock's own point and 6 u to its left. Both offsets
    // must follow if the rock is moved.
    p.fillEllipse({x + (i ? -126.f : 104.f) * u, l.gy + 322.f * u}, {44.f * u, 16.f * u}, ink.solid("#FFFFFF"));
  }
  parts::bush(p, ink, {l.W * 0.1f, l.H - 30.f * u}, 90.f * u, Color::hex("#5B9C80"), 3, false);
  p.fillEllipse({l.W * 0.1f, l.H - 130.f * u}, {90.f * u, 30.f * u}, ink.solid("#FFFFFF"));
  parts::lampPost(p, ink, {l.W * 0.84f, l.H - 120.f * u}, 260.f * u);
  snowflakes(p, ink, l, 90, 67);
}

}  // namespace pv::villageart::backdrops
