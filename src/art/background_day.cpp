// Meadow, beach and forest backdrops.
#include <cmath>

#include "art/art_kit.h"
#include "art/background_themes.h"
#include "art/scenery.h"

namespace pv::art::backdrop {
using scenery::hash01;

namespace {

// The halo, three times the disc's radius, is laid down first so the disc stays crisp on top. The
// disc's gradient is centred up and to the left, which puts its palest spot there.
void sunGlow(Painter& p, Vec2 c, float r, Color core, Color halo) {
  p.fillCircle(c, r * 3.f, Paint::radial(c, r * 3.f, {{0.f, halo.withAlpha(0.55f)}, {1.f, halo.withAlpha(0.f)}}));
  p.fillCircle(c, r, Paint::radial(c + Vec2{-r * 0.25f, -r * 0.25f}, r * 1.2f, {{0.f, lighten(core, 0.7f)}, {1.f, core}}));
}

// Scatters `count` tufts over the full width, with roots between `y0` and `y1`. It uses three
// seeds in a row: a `seed` of 11 takes 11 for x, 12 for y and 13 for size.
void grassTufts(Painter& p, float w, float y0, float y1, int count, Color c, int seed) {
  for (int i = 0; i < count; ++i) {
    float x = w * hash01(i, seed);
    float y = y0 + (y1 - y0) * hash01(i, seed + 1);
    float s = 4.f + 4.f * hash01(i, seed + 2);
    // Three blades share one root. With s = 5 the outer two end 3 px to the side and 5 px up, and
    // the middle one 7 px straight up.
    for (int k = -1; k <= 1; ++k)
      p.line({x, y}, {x + float(k) * s * 0.6f, y - s * (k == 0 ? 1.4f : 1.f)}, 1.6f, Paint::solid(c));
  }
}

}  // namespace

// Depth comes from paint order and colour: the hills at 0.74H, 0.8H and 0.88H go from pale to deep
// green, each painted over what stands behind it. Grass and flowers come last and keep to the
// nearest hill.
void meadow(Painter& p, float W, float H) {
  const GradientStop skyStops[] = {{0.f, Color::hex("#62BDFF")}, {0.55f, Color::hex("#B4E3FF")}, {0.78f, Color::hex("#E6F7FF")}};
  scenery::sky(p, skyStops);
  sunGlow(p, {W * 0.84f, H * 0.07f}, W * 0.07f, Color::hex("#FFD84A"), Color::hex("#FFF6B0"));
  Color cloudBody = Color::hex("#FFFFFF").withAlpha(0.9f), cloudShade = Color::hex("#DCEFFF").withAlpha(0.9f);
  scenery::cloud(p, {W * 0.2f, H * 0.13f}, W * 0.11f, cloudBody, cloudShade);
  scenery::cloud(p, {W * 0.72f, H * 0.3f}, W * 0.08f, cloudBody.withAlpha(0.75f), cloudShade.withAlpha(0.75f));
  scenery::cloud(p, {W * 0.14f, H * 0.47f}, W * 0.07f, cloudBody.withAlpha(0.6f), cloudShade.withAlpha(0.6f));
  scenery::cloud(p, {W * 0.86f, H * 0.6f}, W * 0.06f, cloudBody.withAlpha(0.6f), cloudShade.withAlpha(0.6f));
  scenery::hill(p, W, H, H * 0.74f, H * 0.03f, 0.3f, Color::hex("#B2E892"), Color::hex("#8CD474"));
  // Painted between the first and second hill, so the nearer hill can cover the trees' feet but
  // never the other way round.
  for (int i = 0; i < 5; ++i) {
    float x = W * (0.08f + 0.21f * float(i)) + W * 0.04f * hash01(i, 3);
    scenery::roundTree(p, {x, H * (0.745f + 0.015f * hash01(i, 4))}, H * (0.05f + 0.02f * hash01(i, 5)),
                       Color::hex("#7ACB62"), Color::hex("#58AE4E"));
  }
  scenery::hill(p, W, H, H * 0.8f, H * 0.03f, 2.1f, Color::hex("#8ADB70"), Color::hex("#5CBA50"));
  scenery::hill(p, W, H, H * 0.88f, H * 0.022f, 4.f, Color::hex("#66C658"), Color::hex("#3F9A44"));
  grassTufts(p, W, H * 0.9f, H * 0.99f, 26, Color::hex("#3E9442"), 11);
  const Color petals[] = {Color::hex("#FF6F91"), Color::hex("#FFD21F"), Color::hex("#FFFFFF"), Color::hex("#B97BFF")};
  // Steps of 0.062W carry the 16 flowers from 0.03W to 0.96W. The `% 4` has to match the number of
  // petal colours.
  for (int i = 0; i < 16; ++i) {
    float x = W * (0.03f + 0.062f * float(i)) + W * 0.02f * hash01(i, 7);
    float y = H * (0.905f + 0.07f * hash01(i, 8));
    scenery::flower(p, {x, y}, W * 0.008f, petals[i % 4]);
  }
}

// Sky, sea, sand and palm are painted in that order, each covering the edge of the one before. The
// shore line near 0.82H ties the parts together: the sea's gradient, the glints and the sand are
// all placed around it.
void beach(Painter& p, float W, float H) {
  const GradientStop skyStops[] = {{0.f, Color::hex("#4FC3F7")}, {0.5f, Color::hex("#A8E6FF")}, {0.7f, Color::hex("#FFF1D8")}};
  scenery::sky(p, skyStops);
  sunGlow(p, {W * 0.18f, H * 0.08f}, W * 0.065f, Color::hex("#FFCE3A"), Color::hex("#FFF0B0"));
  Color cb = Color::hex("#FFFFFF").withAlpha(0.85f), cs = Color::hex("#E2F4FF").withAlpha(0.85f);
  scenery::cloud(p, {W * 0.78f, H * 0.16f}, W * 0.1f, cb, cs);
  scenery::cloud(p, {W * 0.3f, H * 0.38f}, W * 0.07f, cb.withAlpha(0.6f), cs.withAlpha(0.6f));
  scenery::cloud(p, {W * 0.82f, H * 0.52f}, W * 0.06f, cb.withAlpha(0.55f), cs.withAlpha(0.55f));
  // Sea with a distant island.
  float horizon = H * 0.72f;
  // The ellipse is centred on the horizon and painted before the sea, which covers its lower half
  // and leaves a low dome.
  p.fillEllipse({W * 0.72f, horizon}, {W * 0.16f, H * 0.018f}, Paint::solid(Color::hex("#7CC9A0")));
  // The rectangle runs down to `H` so that no gap can open behind the wavy shore, but its gradient
  // ends at 0.84H because sand covers nearly everything below.
  p.fill(Path::rect({0, horizon, W, H - horizon}),
         Paint::linear({0, horizon}, {0, H * 0.84f}, Color::hex("#43D0E6"), Color::hex("#1C9FD0")));
  // Glints lie at most 0.09H under the horizon, at 0.81H, just above the highest point of the
  // shore at about 0.817H.
  for (int i = 0; i < 14; ++i) {
    float x = W * hash01(i, 21), y = horizon + H * 0.09f * hash01(i, 22);
    float len = W * (0.02f + 0.03f * hash01(i, 23));
    p.line({x, y}, {x + len, y}, 1.6f, Paint::solid(Color{1, 1, 1, 0.55f}));
  }
  // Sand with a line of foam along the shore.
  Path sand;
  // The outline goes from the bottom left corner, along 33 shore points and down to the bottom
  // right. The shore starts at 0.82H and, as the wave is near its lowest value at t = 1, ends at
  // about 0.828H.
  sand.moveTo({0, H});
  for (int i = 0; i <= 32; ++i) {
    float t = float(i) / 32.f;
    sand.lineTo({W * t, H * 0.82f + H * 0.012f * std::sin(t * 11.f) + H * 0.02f * t});
  }
  sand.lineTo({W, H});
  sand.close();
  // The foam is the sand's own shape in white, moved up by 0.006H, about 6 px at H = 960. The sand
  // then covers all but that strip, so the foam follows each bend of the shore.
  Affine keep = p.transform();
  p.setTransform(Affine::translate({0, -H * 0.006f}).then(keep));
  p.fill(sand, Paint::solid(Color{1, 1, 1, 0.85f}));
  // The transform must be back before the sand is filled; otherwise the sand would land exactly on
  // the foam and hide it, and everything after it would be shifted too.
  p.setTransform(keep);
  p.fill(sand, Paint::linear({0, H * 0.82f}, {0, H}, Color::hex("#FFE6B0"), Color::hex("#F2C680")));
  // Shells and a starfish.
  for (int i = 0; i < 6; ++i) {
    Vec2 c{W * (0.08f + 0.16f * float(i)) + W * 0.03f * hash01(i, 25), H * (0.9f + 0.07f * hash01(i, 26))};
    p.fillEllipse(c, {W * 0.012f, W * 0.008f}, Paint::solid(Color::hex("#FFD1DC")));
    p.fillEllipse(c + Vec2{0, -W * 0.002f}, {W * 0.006f, W * 0.003f}, Paint::solid(Color::hex("#FFF3F6")));
  }
  Path star;
  star.addStar({W * 0.22f, H * 0.95f}, W * 0.03f, W * 0.014f, 5, 0.3f);
  p.fill(star, Paint::solid(Color::hex("#FF8A5C")));
  // Stroking in the fill's colour adds half the stroke width all round, which makes the thin arms
  // plumper.
  p.stroke(star, W * 0.008f, Paint::solid(Color::hex("#FF8A5C")));
  // A palm at the right edge.
  Vec2 foot{W * 0.93f, H * 0.93f}, top{W * 0.84f, H * 0.72f};
  Path trunk;
  // The trunk narrows from 0.05W at the foot to 0.024W at the top. Both sides bend through control
  // points at 0.82H, which gives the leaning curve.
  trunk.moveTo(foot + Vec2{-W * 0.025f, 0});
  trunk.quadTo({W * 0.9f, H * 0.82f}, top + Vec2{-W * 0.012f, 0});
  trunk.lineTo(top + Vec2{W * 0.012f, 0});
  trunk.quadTo({W * 0.94f, H * 0.82f}, foot + Vec2{W * 0.025f, 0});
  trunk.close();
  p.fill(trunk, Paint::linear(foot, top, Color::hex("#A8743F"), Color::hex("#C8955A")));
  for (int i = 0; i < 6; ++i) {
    // Angles start at -171 degrees and grow by 39.6, so the fronds point to -171, -131.4, -91.8,
    // -52.2, -12.6 and 27 degrees. With y down, negative angles point upwards.
    float a = -kPi * 0.95f + float(i) * kPi * 0.22f;
    Vec2 dir{std::cos(a), std::sin(a)};
    // The tip is pulled down by 0.05W while the upper edge's control point is raised by 0.04W, so
    // each frond arches and droops. The lower edge returns along a flatter curve, and the space
    // between them is the leaf.
    Vec2 tip = top + dir * (W * 0.14f) + Vec2{0, W * 0.05f};
    Path frond;
    frond.moveTo(top);
    frond.quadTo(top + dir * (W * 0.08f) + Vec2{0, -W * 0.04f}, tip);
    frond.quadTo(top + dir * (W * 0.07f) + Vec2{0, W * 0.01f}, top);
    frond.close();
    p.fill(frond, Paint::solid(i % 2 ? Color::hex("#3FAE5A") : Color::hex("#58C46A")));
  }
  p.fillCircle(top + Vec2{-W * 0.01f, W * 0.012f}, W * 0.012f, Paint::solid(Color::hex("#7A4E2A")));
  p.fillCircle(top + Vec2{W * 0.012f, W * 0.016f}, W * 0.011f, Paint::solid(Color::hex("#6B4423")));
}

// Rows of trees alternate with hills, each hill painted over the row behind it. The light shafts
// come before the clouds and trees, so they shine behind both.
void forest(Painter& p, float W, float H) {
  const GradientStop skyStops[] = {{0.f, Color::hex("#74CBE8")}, {0.5f, Color::hex("#BDEBDD")}, {0.75f, Color::hex("#E6F6D2")}};
  scenery::sky(p, skyStops);
  // Shafts of light slanting down through the canopy.
  for (int i = 0; i < 4; ++i) {
    // Each beam leans right as it falls; the last starts at 0.85W and its lower end lies past the
    // right edge. The fade reaches zero at 0.75H, where the polygon ends, so no cut edge shows.
    float x = W * (0.1f + 0.25f * float(i));
    const Vec2 beam[] = {{x, 0}, {x + W * 0.08f, 0}, {x + W * 0.3f, H * 0.75f}, {x + W * 0.16f, H * 0.75f}};
    p.fillPolygon(beam, Paint::linear({0, 0}, {0, H * 0.75f}, Color{1, 1, 0.9f, 0.22f}, Color{1, 1, 0.9f, 0.f}));
  }
  Color cb = Color::hex("#FFFFFF").withAlpha(0.7f), cs = Color::hex("#E0F4EC").withAlpha(0.7f);
  scenery::cloud(p, {W * 0.7f, H * 0.12f}, W * 0.09f, cb, cs);
  scenery::cloud(p, {W * 0.2f, H * 0.3f}, W * 0.07f, cb.withAlpha(0.5f), cs.withAlpha(0.5f));
  // Three rows of trees, paler with distance.
  for (int i = 0; i < 9; ++i) {
    // Dividing by 8 for nine trees puts the first at the left edge and the last at the right,
    // leaving no bare margin.
    float x = W * (float(i) / 8.f) + W * 0.03f * hash01(i, 31);
    scenery::pine(p, {x, H * 0.76f}, H * (0.12f + 0.04f * hash01(i, 32)), Color::hex("#9BD3B0"), Color::hex("#86C49E"),
                  Color::clear());
  }
  scenery::hill(p, W, H, H * 0.78f, H * 0.015f, 1.f, Color::hex("#8CCB8E"), Color::hex("#78BC7E"));
  for (int i = 0; i < 7; ++i) {
    // Taking 0.5 off the hash lets a tree move either way from its even place. Odd places get
    // pines and even ones round trees, so both ends of the row are round.
    float x = W * (float(i) / 6.f) + W * 0.05f * (hash01(i, 33) - 0.5f);
    if (i % 2)
      scenery::pine(p, {x, H * 0.84f}, H * (0.14f + 0.04f * hash01(i, 34)), Color::hex("#4FA86A"), Color::hex("#3C9058"),
                    Color::clear());
    else
      scenery::roundTree(p, {x, H * 0.84f}, H * 0.12f, Color::hex("#5DB86A"), Color::hex("#3E9652"));
  }
  scenery::hill(p, W, H, H * 0.87f, H * 0.02f, 3.f, Color::hex("#5BAF5E"), Color::hex("#3D8C47"));
  grassTufts(p, W, H * 0.89f, H * 0.99f, 30, Color::hex("#2F7A3A"), 35);
  // Toadstools.
  for (int i = 0; i < 5; ++i) {
    // `foot` is the bottom of the stem and the other parts are measured up from it in units of
    // `s`, about 10 to 14 px at a width of 540.
    Vec2 foot{W * (0.1f + 0.2f * float(i)) + W * 0.04f * hash01(i, 36), H * (0.93f + 0.05f * hash01(i, 37))};
    float s = W * (0.018f + 0.008f * hash01(i, 38));
    p.fillRoundedRect({foot.x - s * 0.35f, foot.y - s * 1.1f, s * 0.7f, s * 1.1f}, s * 0.3f, Paint::solid(Color::hex("#FFF4DC")));
    Path cap;
    cap.moveTo({foot.x - s, foot.y - s * 0.9f});
    // With y down, the arc from pi to 2 pi is the upper half of the ellipse, and closing it draws
    // the flat underside. That underside is at 0.9s while the stem reaches 1.1s, so the cap
    // overlaps the stem without a gap.
    cap.arc({foot.x, foot.y - s * 0.9f}, {s, s * 0.8f}, kPi, 2.f * kPi);
    cap.close();
    p.fill(cap, Paint::solid(Color::hex("#FF4D5E")));
    // The cap's top is at 0.9s + 0.8s = 1.7s, so the spots, centred between 1.25s and 1.55s, stay
    // inside it. Keep that in mind when changing the cap's height.
    p.fillCircle({foot.x - s * 0.4f, foot.y - s * 1.25f}, s * 0.16f, Paint::solid(Color::white()));
    p.fillCircle({foot.x + s * 0.35f, foot.y - s * 1.35f}, s * 0.13f, Paint::solid(Color::white()));
    p.fillCircle({foot.x, foot.y - s * 1.55f}, s * 0.11f, Paint::solid(Color::white()));
  }
}

}  // namespace pv::art::backdrop
