// The meadow farm's rolling fields and the seaside's beach.
#include <cmath>

#include "village/art/backdrop_parts.h"
#include "village/art/building_parts.h"

namespace pv::villageart::backdrops {

namespace meadowsea {
using kit::darken;
using kit::Ink;
using kit::lighten;
using kit::polygon;
using scenery::Layout;

// foot is the middle of the tower's base and h the tower's height without its roof. The sails
// reach higher, to about 1.55 h, so a mill of 130 u needs roughly 200 u of room above its foot.
void windmill(Painter& p, const Ink& ink, Vec2 foot, float h) {
  p.fill(polygon({foot + Vec2{-h * 0.16f, 0}, foot + Vec2{-h * 0.08f, -h}, foot + Vec2{h * 0.08f, -h}, foot + Vec2{h * 0.16f, 0}}),
         ink.linear(foot + Vec2{-h * 0.16f, 0}, foot + Vec2{h * 0.16f, 0}, Color::hex("#FFF4DC"), Color::hex("#E6D2B0")));
  p.fill(polygon({foot + Vec2{-h * 0.12f, -h}, foot + Vec2{0, -h * 1.16f}, foot + Vec2{h * 0.12f, -h}}), ink.solid("#C8623E"));
  Vec2 hub = foot + Vec2{0, -h * 0.98f};
  for (int k = 0; k < 4; ++k) {
    float a = 0.4f + float(k) * kPi * 0.5f;
    // n is d turned by a quarter, so the cloth hangs on the same side of every arm and the sails
    // look ready to turn. The cloth begins 0.18 h from the hub, leaving the inner arm bare.
    Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    Vec2 tip = hub + d * (h * 0.62f);
    p.line(hub, tip, h * 0.03f, ink.solid("#8A5A2B"));
    p.fill(polygon({hub + d * (h * 0.18f), tip, tip + n * (h * 0.12f), hub + d * (h * 0.18f) + n * (h * 0.1f)}),
           ink.solid(Color::hex("#FFFFFF").withAlpha(0.9f)));
  }
  // Drawn after the arms to cover the spot where the four of them meet.
  p.fillCircle(hub, h * 0.05f, ink.solid("#8A5A2B"));
}

// Striped fields laid over a far hill.
void fields(Painter& p, const Ink& ink, const Layout& l, float y) {
  const Color cols[] = {Color::hex("#F4D77A"), Color::hex("#A6DE7E"), Color::hex("#C9E98A"), Color::hex("#E9C16A")};
  // Fields start every 0.19 W but are 0.17 W wide, so a strip of the hill shows between them as a
  // hedge line. The first starts at -0.05 W and the last ends beyond the right edge, which leaves
  // no bare margin.
  for (int i = 0; i < 6; ++i) {
    float x0 = l.W * (-0.05f + 0.19f * float(i)), x1 = x0 + l.W * 0.17f;
    float t = y + 12.f * l.u * std::sin(float(i) * 1.7f);
    Path f = polygon({{x0, t + 22.f * l.u}, {x0 + l.W * 0.03f, t}, {x1 + l.W * 0.03f, t}, {x1, t + 22.f * l.u}});
    p.fill(f, ink.solid(cols[i % 4]));
    p.setClip(f);
    // The furrows lean by the same 0.03 W as the field's sides. They start 2 u below it and run on
    // past its right side, so the clip is what gives them clean ends. l.u must be above zero, or x
    // would not advance.
    for (float x = x0; x < x1 + l.W * 0.03f; x += 16.f * l.u)
      p.line({x, t + 24.f * l.u}, {x + l.W * 0.03f, t}, std::max(1.f, 2.5f * l.u), ink.solid(darken(cols[i % 4], 0.12f).withAlpha(0.6f)));
    // The next field sets its own clip, and the houses and mill that follow must not be cut to
    // this one.
    p.clearClip();
  }
}

void hayBale(Painter& p, const Ink& ink, Vec2 foot, float r) {
  ink.shadow(p, Path::ellipse(foot, {r * 1.1f, r * 0.2f}), 0.3f, {0, 3}, r * 0.12f);
  p.fillEllipse(foot + Vec2{0, -r * 0.8f}, {r * 1.1f, r * 0.8f}, ink.solid("#E9BE4A"));
  p.fillEllipse(foot + Vec2{r * 0.55f, -r * 0.8f}, {r * 0.5f, r * 0.75f}, ink.solid("#F7D774"));
  p.strokeCircle(foot + Vec2{r * 0.55f, -r * 0.8f}, r * 0.3f, std::max(1.f, r * 0.06f), ink.solid("#D9A82E"));
}

// foot and top set the lean, and size scales the crown, the trunk's thickness and its bend. The
// bend always goes right, whichever way the palm leans.
void palm(Painter& p, const Ink& ink, Vec2 foot, Vec2 top, float size) {
  Path trunk;
  Vec2 mid = (foot + top) * 0.5f + Vec2{size * 0.3f, 0};
  trunk.moveTo(foot + Vec2{-size * 0.09f, 0});
  // One side of the trunk is drawn up and the other back down. The second control point is 0.12
  // size further right, so the trunk narrows from 0.18 size at the foot to 0.08 size at the crown.
  trunk.quadTo(mid, top + Vec2{-size * 0.04f, 0});
  trunk.lineTo(top + Vec2{size * 0.04f, 0});
  trunk.quadTo(mid + Vec2{size * 0.12f, 0}, foot + Vec2{size * 0.09f, 0});
  trunk.close();
  p.fill(trunk, ink.linear(foot, top, Color::hex("#A8743F"), Color::hex("#C8955A")));
  for (int i = 0; i < 7; ++i) {
    float a = -kPi * 0.98f + float(i) * kPi * 0.33f;
    // The circle of directions is flattened to 60% and lifted, then each tip sinks by 0.35 size. A
    // frond pointing sideways therefore ends 0.15 size below the crown, and one pointing up only
    // 0.45 size above it.
    Vec2 dir{std::cos(a), std::sin(a) * 0.6f - 0.2f};
    Vec2 tip = top + dir * size + Vec2{0, size * 0.35f};
    Path frond;
    frond.moveTo(top);
    frond.quadTo(top + dir * (size * 0.55f) + Vec2{0, -size * 0.22f}, tip);
    frond.quadTo(top + dir * (size * 0.5f) + Vec2{0, size * 0.04f}, top);
    frond.close();
    p.fill(frond, ink.solid(i % 2 ? "#3FAE5A" : "#58C46A"));
  }
  // The nuts come after the fronds so that they hang in front of the point where the fronds meet.
  p.fillCircle(top + Vec2{-size * 0.05f, size * 0.06f}, size * 0.06f, ink.solid("#7A4E2A"));
  p.fillCircle(top + Vec2{size * 0.06f, size * 0.08f}, size * 0.055f, ink.solid("#6B4423"));
}

// c is the middle of the deck: the hull hangs 0.3 s below it and the taller sail rises 1.6 s
// above. The gap of 0.1 s between the sails stands for the mast.
void sailboat(Painter& p, const Ink& ink, Vec2 c, float s) {
  p.fill(polygon({c + Vec2{-s, 0}, c + Vec2{s, 0}, c + Vec2{s * 0.7f, s * 0.3f}, c + Vec2{-s * 0.7f, s * 0.3f}}), ink.solid("#E8473F"));
  p.fill(polygon({c + Vec2{-s * 0.05f, -s * 0.1f}, c + Vec2{-s * 0.05f, -s * 1.6f}, c + Vec2{-s * 0.85f, -s * 0.1f}}), ink.solid("#FFFFFF"));
  p.fill(polygon({c + Vec2{s * 0.05f, -s * 0.1f}, c + Vec2{s * 0.05f, -s * 1.3f}, c + Vec2{s * 0.7f, -s * 0.1f}}), ink.solid("#FFF4DC"));
}

void gull(Painter& p, const Ink& ink, Vec2 c, float s) {
  Path g;
  g.moveTo(c + Vec2{-s, 0}).quadTo(c + Vec2{-s * 0.5f, -s * 0.6f}, c).quadTo(c + Vec2{s * 0.5f, -s * 0.6f}, c + Vec2{s, 0});
  // White birds would stand out wrongly against the evening sky, so at dusk they become dark
  // silhouettes. The line is at least 1.5 pixels thick to survive on small pictures.
  p.stroke(g, std::max(1.5f, s * 0.16f), ink.solid(ink.dusk() ? "#3A2E55" : "#FFFFFF"));
}

// c is the middle of the flat lower edge. The ribs spread from a point just below it, in a darker
// tone of the shell's own colour.
void shell(Painter& p, const Ink& ink, Vec2 c, float r, Color col) {
  p.fill(Path().moveTo(c + Vec2{-r, 0}).arc(c, {r, r * 0.9f}, kPi, 2.f * kPi).close(), ink.solid(col));
  for (int k = -2; k <= 2; ++k) p.line(c + Vec2{0, r * 0.1f}, c + Vec2{float(k) * r * 0.4f, -r * 0.75f}, std::max(1.f, r * 0.12f), ink.solid(darken(col, 0.15f)));
}

void umbrella(Painter& p, const Ink& ink, Vec2 foot, float h) {
  ink.shadow(p, Path::ellipse(foot + Vec2{h * 0.15f, 0}, {h * 0.55f, h * 0.1f}), 0.25f, {0, 2}, h * 0.05f);
  p.fillRoundedRect({foot.x - h * 0.42f, foot.y - h * 0.02f, h * 0.6f, h * 0.14f}, h * 0.03f, ink.solid("#5AA9E6"));  // towel
  p.fillRoundedRect({foot.x - h * 0.42f, foot.y + h * 0.03f, h * 0.6f, h * 0.03f}, h * 0.015f, ink.solid("#FFFFFF"));
  Vec2 top = foot + Vec2{h * 0.12f, -h};
  p.line(foot + Vec2{h * 0.02f, h * 0.04f}, top, std::max(1.5f, h * 0.025f), ink.solid("#8A5A2B"));
  const Color stripes[] = {Color::hex("#FF5A6E"), Color::hex("#FFFFFF")};
  for (int k = 0; k < 6; ++k) {
    // Six wedges of 30 degrees cover the upper half of an ellipse, from left over the top to
    // right. They all start at the pole's end, so the stripes meet there.
    float a0 = kPi + float(k) * kPi / 6.f, a1 = a0 + kPi / 6.f;
    Path seg;
    seg.moveTo(top).arc(top + Vec2{0, h * 0.08f}, {h * 0.5f, h * 0.3f}, a0, a1).close();
    p.fill(seg, ink.solid(stripes[k % 2]));
  }
  // The canopy's centre is 0.08 h below the pole's end and its half-height is 0.3 h, so its crest
  // is 0.22 h above the end, where this knob sits.
  p.fillCircle(top + Vec2{0, -h * 0.22f}, h * 0.03f, ink.solid("#FFD23F"));
}

void sandCastle(Painter& p, const Ink& ink, Vec2 foot, float h) {
  Color sand = Color::hex("#F2CB86"), shade = Color::hex("#D9A860");
  ink.shadow(p, Path::ellipse(foot, {h * 0.6f, h * 0.1f}), 0.25f, {0, 2}, h * 0.05f);
  p.fillRoundedRect({foot.x - h * 0.45f, foot.y - h * 0.4f, h * 0.9f, h * 0.42f}, h * 0.05f, ink.vertical(foot.y - h * 0.4f, foot.y, sand, shade));
  for (int k = 0; k < 3; ++k) {
    float x = foot.x + (float(k) - 1.f) * h * 0.36f, top = foot.y - h * (k == 1 ? 0.85f : 0.65f);
    // Towers end 0.38 h above the foot while the base reaches up to 0.4 h, so the two overlap by
    // 0.02 h and no seam opens between them.
    p.fillRoundedRect({x - h * 0.12f, top, h * 0.24f, foot.y - h * 0.38f - top}, h * 0.03f, ink.vertical(top, foot.y, sand, shade));
    for (int m = 0; m < 3; ++m)  // battlements
      p.fillRoundedRect({x - h * 0.12f + float(m) * h * 0.09f, top - h * 0.06f, h * 0.06f, h * 0.08f}, h * 0.01f, ink.solid(sand));
  }
  p.line(foot + Vec2{0, -h * 0.85f}, foot + Vec2{0, -h * 1.1f}, std::max(1.f, h * 0.02f), ink.solid("#8A5A2B"));
  // The flag hangs from the pole's tip at 1.1 h, so with h = 150 u the castle needs 165 u above
  // its foot.
  p.fill(polygon({foot + Vec2{0, -h * 1.1f}, foot + Vec2{h * 0.2f, -h * 1.04f}, foot + Vec2{0, -h * 0.98f}}), ink.solid("#FF5A6E"));
  p.fillRoundedRect({foot.x - h * 0.08f, foot.y - h * 0.22f, h * 0.16f, h * 0.22f}, h * 0.08f, ink.solid(shade));
}

}  // namespace meadowsea

// Painted from far to near: fields and mill lie on the first hill, the tree row on the second, and
// the third carries the path and everything close. A thing must follow the hill it stands on, or
// the hill would paint over it.
void meadow(Painter& p, const kit::Ink& ink, const scenery::Layout& l) {
  using namespace meadowsea;
  using namespace scenery;
  const float hz = l.horizon(), u = l.u;
  const GradientStop day[] = {{0.f, Color::hex("#4FB0FA")}, {0.6f, Color::hex("#A6DCFF")}, {1.f, Color::hex("#E4F6FF")}};
  sky(p, ink, l, day);
  sun(p, ink, {l.W * 0.84f, hz * 0.3f}, 70.f * u);
  cloud(p, ink, {l.W * 0.2f, hz * 0.24f}, 120.f * u, 0.95f);
  cloud(p, ink, {l.W * 0.72f, hz * 0.58f}, 90.f * u, 0.8f);
  cloud(p, ink, {l.W * 0.1f, hz * 0.74f}, 70.f * u, 0.6f);
  hill(p, ink, l, hz, 34.f * u, 0.6f, Color::hex("#B9E69C"), Color::hex("#9AD685"));
  fields(p, ink, l, hz + 4.f * u);
  farHouse(p, ink, {l.W * 0.16f, hz + 6.f * u}, 56.f * u, Color::hex("#E2553F"), Color::hex("#5F6F8F"));
  farHouse(p, ink, {l.W * 0.27f, hz + 14.f * u}, 40.f * u, Color::hex("#FFF4DC"), Color::hex("#C8623E"));
  windmill(p, ink, {l.W * 0.83f, hz + 8.f * u}, 130.f * u);
  hill(p, ink, l, hz + 90.f * u, 22.f * u, 2.2f, Color::hex("#9ADC7C"), Color::hex("#74C45E"));
  for (int i = 0; i < 7; ++i) {
    float x = l.W * (0.02f + 0.16f * float(i)) + 30.f * u * kit::hash01(i, 3);
    // Trees starting at 0.34, 0.5 and 0.66 W fall into this band, which leaves two on each side.
    if (x > l.W * 0.3f && x < l.W * 0.7f) continue;  // the barn stands there
    roundTree(p, ink, {x, hz + 100.f * u + 10.f * u * kit::hash01(i, 4)}, (130.f + 50.f * kit::hash01(i, 5)) * u,
              Color::hex("#7ACB62"), Color::hex("#4FA84A"));
  }
  hill(p, ink, l, l.gy - 60.f * u, 12.f * u, 4.1f, Color::hex("#8AD870"), Color::hex("#52B04C"));
  path(p, ink, l, Color::hex("#F2D9A2"), Color::hex("#E2BB7C"), 60.f * u);
  roundTree(p, ink, {l.W * 0.05f, l.gy + 40.f * u}, 360.f * u, Color::hex("#66C55A"), Color::hex("#3E9A44"));
  roundTree(p, ink, {l.W * 0.96f, l.gy + 90.f * u}, 420.f * u, Color::hex("#5DBF55"), Color::hex("#3A9040"));
  for (int i = 0; i < 3; ++i) hayBale(p, ink, {l.W * (0.1f + 0.09f * float(i)), l.gy + (180.f + 30.f * float(i % 2)) * u}, 46.f * u);
  parts::fence(p, ink, l.W * 0.62f, l.W * 0.98f, l.gy + 250.f * u, 80.f * u, Color::hex("#FFF7EA"), false);
  parts::bush(p, ink, {l.W * 0.72f, l.gy + 420.f * u}, 80.f * u, Color::hex("#5DB85A"), 4, true);
  parts::bush(p, ink, {l.W * 0.2f, l.gy + 440.f * u}, 70.f * u, Color::hex("#5DB85A"), 8, true);
  grassTufts(p, ink, l, l.gy + 60.f * u, l.H - 10.f, 40, Color::hex("#3E9442"), 11);
  flowers(p, ink, l, l.gy + 140.f * u, l.H - 30.f * u, 34, 7);
  // These two bushes are rooted almost at the bottom edge and come after the grass and flowers, so
  // they close off the corners in front.
  parts::bush(p, ink, {l.W * 0.08f, l.H - 20.f * u}, 110.f * u, Color::hex("#5DB85A"), 2, true);
  parts::bush(p, ink, {l.W * 0.93f, l.H - 10.f * u}, 130.f * u, Color::hex("#54B050"), 5, true);
  fireflies(p, ink, l, l.gy, l.H, 22, 17);
}

// The sea is a plain rectangle down to the bottom of the picture, and the sand is laid over its
// lower part. Boat and glints must therefore come between the two.
void seaside(Painter& p, const kit::Ink& ink, const scenery::Layout& l) {
  using namespace meadowsea;
  using namespace scenery;
  const float hz = l.horizon(), u = l.u;
  const GradientStop day[] = {{0.f, Color::hex("#3FB4F2")}, {0.62f, Color::hex("#A2E3FF")}, {1.f, Color::hex("#F0FBFF")}};
  sky(p, ink, l, day);
  sun(p, ink, {l.W * 0.16f, hz * 0.32f}, 66.f * u);
  cloud(p, ink, {l.W * 0.76f, hz * 0.22f}, 110.f * u, 0.9f);
  cloud(p, ink, {l.W * 0.34f, hz * 0.56f}, 80.f * u, 0.7f);
  for (int i = 0; i < 4; ++i) gull(p, ink, {l.W * (0.55f + 0.08f * float(i)), hz * (0.42f + 0.06f * float(i % 2))}, (16.f + 4.f * float(i % 3)) * u);
  // The sea, with a far island, a sail and glints.
  float sea = hz - 10.f * u;
  // The ellipse is centred on the waterline and the sea painted next hides its lower half, so an
  // island 22 u high is left.
  p.fillEllipse({l.W * 0.22f, sea}, {150.f * u, 22.f * u}, ink.solid("#7CC9A0"));
  p.fill(Path::rect({0, sea, l.W, l.H - sea}), ink.vertical(sea, l.gy, Color::hex("#55D2EA"), Color::hex("#1E9ED2")));
  if (ink.dusk()) {
    // The afterglow laid on the water in short warm strokes.
    for (int i = 0; i < 14; ++i) {
      float t = float(i) / 14.f;
      float y = sea + 6.f * u + (l.gy - sea) * t * 0.8f;
      // Strokes grow longer and fainter towards the viewer: t rises from 0 to 13/14, and the
      // opacity falls from 0.55 to about 0.27. The hash only varies their length and shifts them
      // sideways by up to 40 u.
      float half = (40.f + 120.f * t) * u * (0.6f + 0.4f * kit::hash01(i, 29));
      float x = l.W * 0.68f + (kit::hash01(i, 28) - 0.5f) * 80.f * u;
      p.line({x - half, y}, {x + half, y}, std::max(1.f, 5.f * u), Paint::solid(Color::hex("#FFC27A").withAlpha(0.55f - 0.3f * t)));
    }
  }
  for (int i = 0; i < 26; ++i) {
    float t = kit::hash01(i, 21);
    float x = l.W * kit::hash01(i, 22), y = sea + (l.gy - sea) * t * 0.9f + 8.f * u;
    // Glints lengthen with nearness too, from 24 u at the waterline to 64 u near the beach, which
    // makes the water look flat and receding.
    float len = (24.f + 40.f * t) * u;
    p.line({x, y}, {x + len, y}, std::max(1.f, 3.f * u), Paint::solid(Color{1, 1, 1, 0.5f}));
  }
  sailboat(p, ink, {l.W * 0.74f, sea + 26.f * u}, 40.f * u);
  // Dunes: foam, then sand.
  hill(p, ink, l, l.gy - 62.f * u, 14.f * u, 1.3f, Color::hex("#FFFFFF"), Color::hex("#FFFFFF"));
  // The sand repeats the wave of the white hill before it, 12 u lower, so an even rim of white
  // remains as foam. Change the shape of one and the other has to follow.
  hill(p, ink, l, l.gy - 50.f * u, 14.f * u, 1.3f, Color::hex("#FFEBC0"), Color::hex("#F2C98A"));
  // A boardwalk from the cottage down to the viewer.
  {
    float cx = l.W * 0.5f, y0 = l.gy + 40.f * u;
    Path walk = polygon({{cx - 70.f * u, y0}, {cx + 70.f * u, y0}, {cx + l.W * 0.22f, l.H + 2.f}, {cx - l.W * 0.22f, l.H + 2.f}});
    p.fill(walk, ink.vertical(y0, l.H, Color::hex("#D9A86A"), Color::hex("#C08850")));
    p.setClip(walk);
    for (float k = 0.f; k < 1.f; k += 0.06f) {
      // Squaring k packs the seams tightly far away and spreads them near the viewer: k = 0.3, 0.6
      // and 0.9 give about 11%, 43% and 97% of the way down. The last one, at 0.96, falls below
      // the picture.
      float y = y0 + (l.H - y0) * k * k * 1.2f + 10.f * u;
      // The seams run across the full width, and the clip set above cuts them to the boards.
      p.line({0, y}, {l.W, y}, std::max(1.f, 4.f * u + 5.f * u * k), ink.solid("#9C6B3E"));
    }
    p.clearClip();
  }
  // Both palms lean inwards from the edges and frame the cottage with their crowns.
  palm(p, ink, {l.W * 0.06f, l.gy + 120.f * u}, {l.W * 0.13f, l.gy - 330.f * u}, 230.f * u);
  palm(p, ink, {l.W * 0.95f, l.gy + 200.f * u}, {l.W * 0.86f, l.gy - 260.f * u}, 250.f * u);
  grassTufts(p, ink, l, l.gy + 50.f * u, l.gy + 250.f * u, 18, Color::hex("#8DBF5A"), 23);
  const Color shells[] = {Color::hex("#FFD1DC"), Color::hex("#FFE6C8"), Color::hex("#FFF4F0")};
  for (int i = 0; i < 12; ++i) {
    float x = l.W * (0.04f + 0.92f * kit::hash01(i, 25));
    // The band left free matches the foot of the boardwalk, which spans 0.5 W plus and minus 0.22
    // W, so no shell lies on the boards.
    if (x > l.W * 0.28f && x < l.W * 0.72f) continue;
    shell(p, ink, {x, l.gy + 150.f * u + (l.H - l.gy - 200.f * u) * kit::hash01(i, 26)}, 16.f * u, shells[i % 3]);
  }
  umbrella(p, ink, {l.W * 0.16f, l.gy + 420.f * u}, 210.f * u);
  sandCastle(p, ink, {l.W * 0.82f, l.gy + 420.f * u}, 150.f * u);
  Path star;
  star.addStar({l.W * 0.2f, l.H - 110.f * u}, 40.f * u, 18.f * u, 5, 0.3f);
  p.fill(star, ink.solid("#FF8A5C"));
  // A stroke in the same colour thickens the arms of the starfish, so it looks plump.
  p.stroke(star, 10.f * u, ink.solid("#FF8A5C"));
  // The lamps stand 150 u to either side of the middle and come after the boardwalk, so their
  // posts are in front of it.
  parts::lampPost(p, ink, {l.W * 0.5f - 150.f * u, l.gy + 250.f * u}, 200.f * u);
  parts::lampPost(p, ink, {l.W * 0.5f + 150.f * u, l.gy + 250.f * u}, 200.f * u);
}

}  // namespace pv::villageart::backdrops
