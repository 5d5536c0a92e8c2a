// Snow and night-town backdrops.
#include <cmath>

#include "art/art_kit.h"
#include "art/background_themes.h"
#include "art/scenery.h"

namespace pv::art::backdrop {
namespace {

// `foot` is the point on the ground and `s` the scale. As y runs down, the parts are placed at
// negative offsets; the head's top is at 1.42s + 0.42s = 1.84s, about 70 px for the s of 37.8 used
// on a 540 px wide backdrop.
void snowman(Painter& p, Vec2 foot, float s) {
  // One gradient centred at the head's upper left serves both balls, so the body darkens with
  // distance from the same light.
  Paint snowPaint = Paint::radial(foot + Vec2{-s * 0.3f, -s * 1.6f}, s * 2.2f,
                                  {{0.f, Color::white()}, {1.f, Color::hex("#D6E6F5")}});
  // The shaded ground goes down first so that the body covers its middle.
  p.fillEllipse(foot + Vec2{0, s * 0.05f}, {s * 0.9f, s * 0.18f}, Paint::solid(Color::hex("#C9DDF0")));
  p.fillCircle(foot + Vec2{0, -s * 0.55f}, s * 0.62f, snowPaint);
  p.fillCircle(foot + Vec2{0, -s * 1.42f}, s * 0.42f, snowPaint);
  Vec2 head = foot + Vec2{0, -s * 1.42f};
  p.fillCircle(head + Vec2{-s * 0.14f, -s * 0.06f}, s * 0.05f, Paint::solid(inkColor()));
  p.fillCircle(head + Vec2{s * 0.14f, -s * 0.06f}, s * 0.05f, Paint::solid(inkColor()));
  const Vec2 nose[] = {head + Vec2{0, s * 0.02f}, head + Vec2{s * 0.3f, s * 0.08f}, head + Vec2{0, s * 0.12f}};
  p.fillPolygon(nose, Paint::solid(Color::hex("#FF8A2E")));
  // Scarf.
  p.fillRoundedRect({head.x - s * 0.4f, head.y + s * 0.28f, s * 0.8f, s * 0.16f}, s * 0.08f, Paint::solid(Color::hex("#FF3B55")));
  p.fillRoundedRect({head.x + s * 0.12f, head.y + s * 0.34f, s * 0.16f, s * 0.4f}, s * 0.08f, Paint::solid(Color::hex("#E02A45")));
  for (int k = 0; k < 2; ++k)
    p.fillCircle(foot + Vec2{0, -s * (0.45f + 0.3f * float(k))}, s * 0.05f, Paint::solid(inkColor()));
}

// `x` is the left edge and `base` the ground line, with the wall rising `h` above it. `seed` feeds
// the choice of chimney and lit windows, so callers give each house a different one.
void house(Painter& p, float x, float base, float w, float h, Color wall, Color roof, int seed) {
  p.fill(Path::rect({x, base - h, w, h}), Paint::solid(wall));
  const Vec2 roofPts[] = {{x - w * 0.08f, base - h}, {x + w * 0.5f, base - h - w * 0.45f}, {x + w * 1.08f, base - h}};
  // The chimney is painted before the roof, which then hides its lower end. It rises to 0.4w above
  // the wall, while the roof below it slopes from about 0.31w to 0.22w, so only the top shows.
  if (scenery::hash01(0, seed) > 0.45f)
    p.fill(Path::rect({x + w * 0.68f, base - h - w * 0.4f, w * 0.12f, w * 0.3f}), Paint::solid(roof));
  p.fillPolygon(roofPts, Paint::solid(roof));
  // Lit windows with a soft glow; a few stay dark.
  int cols = w > 40.f ? 2 : 1, rows = int(h / 26.f);
  // Windows sit at a fixed 26 px pitch whatever the wall's size. A wall 70 px high gets int(70 /
  // 26) = 2 rows, centred 14 and 40 px below its top; one under 26 px gets none.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // With at most two columns, r * 7 + c is a different index for each window of the house.
      bool lit = scenery::hash01(r * 7 + c, seed) > 0.3f;
      // A single column sits in the middle of the wall, two sit at 0.3 and 0.7 of its width.
      float wx = x + w * (cols == 1 ? 0.5f : 0.3f + 0.4f * float(c)), wy = base - h + 14.f + 26.f * float(r);
      if (lit)
        p.fillCircle({wx, wy}, 12.f, Paint::radial({wx, wy}, 12.f, {{0.f, Color::hex("#FFD66B80")}, {1.f, Color::hex("#FFD66B00")}}));
      p.fillRoundedRect({wx - 5.f, wy - 6.f, 10.f, 12.f}, 2.f, Paint::solid(lit ? Color::hex("#FFE08A") : Color::hex("#3A3F78")));
    }
}

}  // namespace

// Painted from far to near, so the order of calls is the depth order: sky, clouds, mountains,
// hill, pines, nearer hill, snowman, flakes. Positions are fractions of `W` and `H`, but the
// flakes' radii are plain pixels.
void snow(Painter& p, float W, float H) {
  const GradientStop skyStops[] = {{0.f, Color::hex("#8CCBFF")}, {0.55f, Color::hex("#CFE9FF")}, {0.78f, Color::hex("#F0F8FF")}};
  scenery::sky(p, skyStops);
  Color cb = Color::hex("#FFFFFF").withAlpha(0.85f), cs = Color::hex("#DCEBFA").withAlpha(0.85f);
  scenery::cloud(p, {W * 0.25f, H * 0.12f}, W * 0.1f, cb, cs);
  scenery::cloud(p, {W * 0.78f, H * 0.27f}, W * 0.08f, cb.withAlpha(0.65f), cs.withAlpha(0.65f));
  // Distant snowy mountains.
  const Vec2 peaks[] = {{0, H * 0.76f}, {W * 0.18f, H * 0.62f}, {W * 0.36f, H * 0.74f}, {W * 0.58f, H * 0.58f},
                        {W * 0.8f, H * 0.72f}, {W * 0.95f, H * 0.64f}, {W, H * 0.68f}, {W, H * 0.8f}, {0, H * 0.8f}};
  // The gradient runs from the tallest peak at 0.58H to the foot at 0.8H, so the mountains use its
  // whole range.
  p.fillPolygon(peaks, Paint::linear({0, H * 0.58f}, {0, H * 0.8f}, Color::hex("#E4F0FC"), Color::hex("#B7D3EE")));
  scenery::hill(p, W, H, H * 0.78f, H * 0.02f, 0.7f, Color::hex("#F4F9FF"), Color::hex("#D8E8F7"));
  for (int i = 0; i < 6; ++i) {
    // Even steps of 0.19W from 0.04W to 0.99W spread the pines over the full width; the hashed
    // nudge only breaks the regular spacing.
    float x = W * (0.04f + 0.19f * float(i)) + W * 0.04f * scenery::hash01(i, 41);
    scenery::pine(p, {x, H * (0.8f + 0.02f * scenery::hash01(i, 42))}, H * (0.11f + 0.04f * scenery::hash01(i, 43)),
                  Color::hex("#3F9A7E"), Color::hex("#2E7A66"), Color::white());
  }
  scenery::hill(p, W, H, H * 0.87f, H * 0.02f, 2.5f, Color::hex("#FFFFFF"), Color::hex("#DCEAF8"));
  snowman(p, {W * 0.84f, H * 0.95f}, W * 0.07f);
  // Falling snow, lighter high up where the bubbles are.
  for (int i = 0; i < 90; ++i) {
    // Across, down and size each use their own seed, so a flake's place does not follow from its
    // size.
    float x = W * scenery::hash01(i, 44), y = H * scenery::hash01(i, 45);
    float r = 1.2f + 2.2f * scenery::hash01(i, 46);
    float a = y < H * 0.7f ? 0.5f : 0.85f;
    p.fillCircle({x, y}, r, Paint::solid(Color{1, 1, 1, a}));
  }
}

// Works from far to near like `snow`, with the two rows of houses separated by a hill. Lamps,
// halos and window spacing inside `house` are in pixels and do not grow with the image.
void nightTown(Painter& p, float W, float H) {
  const GradientStop skyStops[] = {{0.f, Color::hex("#1B2558")}, {0.55f, Color::hex("#34408C")}, {0.8f, Color::hex("#6C5FB4")}};
  scenery::sky(p, skyStops);
  // Stars, a few of them twinkling.
  for (int i = 0; i < 70; ++i) {
    // Stars stay in the top 0.7H, clear of the first hill's line at 0.76H.
    float x = W * scenery::hash01(i, 51), y = H * 0.7f * scenery::hash01(i, 52);
    float r = 0.8f + 1.4f * scenery::hash01(i, 53);
    p.fillCircle({x, y}, r, Paint::solid(Color{1, 1, 0.9f, 0.5f + 0.4f * scenery::hash01(i, 54)}));
    // Picks i = 0, 9, 18 and so on up to 63, which makes eight twinkles among the 70 stars.
    if (i % 9 == 0) twinkle(p, {x, y}, r * 4.f, Color{1, 1, 0.9f, 0.8f});
  }
  // Crescent moon with a halo.
  Vec2 moon{W * 0.8f, H * 0.1f};
  float mr = W * 0.07f;
  p.fillCircle(moon, mr * 3.f, Paint::radial(moon, mr * 3.f, {{0.f, Color::hex("#FFF3C060")}, {1.f, Color::hex("#FFF3C000")}}));
  Path crescent;
  crescent.addCircle(moon, mr);
  crescent.addCircle(moon + Vec2{mr * 0.45f, -mr * 0.25f}, mr * 0.85f, true);
  p.fill(crescent, Paint::solid(Color::hex("#FFF1B8")));
  // Thin wisps of cloud lit by the moon, rather than daytime puffs.
  for (int i = 0; i < 4; ++i) {
    // Each wisp gets its own height, 0.2H, 0.32H, 0.44H and 0.56H, so they never stack up; only
    // the horizontal place is hashed.
    Vec2 c{W * (0.2f + 0.55f * scenery::hash01(i, 59)), H * (0.2f + 0.12f * float(i))};
    float len = W * (0.16f + 0.1f * scenery::hash01(i, 60));
    Color wisp = Color::hex("#B8B2F0");
    // The gradient has the same two radii as the ellipse, so the wisp has faded out fully at its
    // edge and shows no outline.
    p.fillEllipse(c, {len, H * 0.008f}, Paint::radial(c, {len, H * 0.008f}, {{0.f, wisp.withAlpha(0.3f)}, {1.f, wisp.withAlpha(0.f)}}));
    p.fillEllipse(c + Vec2{len * 0.3f, -H * 0.008f}, {len * 0.5f, H * 0.006f},
                  Paint::radial(c + Vec2{len * 0.3f, -H * 0.008f}, {len * 0.5f, H * 0.006f},
                                {{0.f, wisp.withAlpha(0.25f)}, {1.f, wisp.withAlpha(0.f)}}));
  }
  scenery::hill(p, W, H, H * 0.76f, H * 0.02f, 1.2f, Color::hex("#3B3C82"), Color::hex("#2E3170"));
  // Roofs of the town, back row then front row.
  for (int i = 0; i < 7; ++i) {
    float w = W * (0.09f + 0.04f * scenery::hash01(i, 55)), h = H * (0.05f + 0.05f * scenery::hash01(i, 56));
    // Shifting left by 0.3w lets the first house start beyond the left edge. Seeds 60 to 66 here
    // and 70 to 74 in the front row keep every house's window pattern separate.
    house(p, W * (float(i) / 6.5f) - w * 0.3f, H * 0.8f, w, h, Color::hex("#3A3A7E"), Color::hex("#2C2C66"), 60 + i);
  }
  scenery::hill(p, W, H, H * 0.83f, H * 0.01f, 2.f, Color::hex("#2D2F6A"), Color::hex("#24265A"));
  for (int i = 0; i < 5; ++i) {
    float w = W * (0.13f + 0.04f * scenery::hash01(i, 57)), h = H * (0.07f + 0.04f * scenery::hash01(i, 58));
    house(p, W * (0.02f + 0.21f * float(i)), H * 0.9f, w, h, Color::hex("#4A3F8A"), Color::hex("#7A3F6E"), 70 + i);
  }
  // Starts at 0.9H, exactly the base line of the front row, so those houses stand on it.
  p.fill(Path::rect({0, H * 0.9f, W, H * 0.1f}), Paint::linear({0, H * 0.9f}, {0, H}, Color::hex("#2A2A5E"), Color::hex("#1C1C44")));
  // Street lamps.
  for (int i = 0; i < 3; ++i) {
    float x = W * (0.12f + 0.38f * float(i));
    // The post stops just under the lamp, which is centred at 0.91H. At H = 960 the post's top is
    // at 878.4 and the 5 px lamp reaches down to 878.6, so they only just meet.
    p.line({x, H * 0.97f}, {x, H * 0.915f}, 3.f, Paint::solid(Color::hex("#15153A")));
    Vec2 lamp{x, H * 0.91f};
    p.fillCircle(lamp, 22.f, Paint::radial(lamp, 22.f, {{0.f, Color::hex("#FFE08AA0")}, {1.f, Color::hex("#FFE08A00")}}));
    p.fillCircle(lamp, 5.f, Paint::solid(Color::hex("#FFF0B8")));
  }
}

}  // namespace pv::art::backdrop
