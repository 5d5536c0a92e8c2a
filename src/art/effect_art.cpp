/*
 * Paints the small pictures used for aiming, popping and breaking effects. Each painter makes its
 * own transparent-edged square image and keeps no state, so they can be called in any order. The
 * aim dot, pop ring and burst particle are pure white with varying alpha, while the others carry
 * their own colours. Splashes and bursts place their pieces by angle around the centre, often
 * alternating two distances and sizes by odd and even index so the ring looks less regular.
 */
#include "art/effect_art.h"

#include <cmath>

#include "art/art_kit.h"

namespace pv::art {
namespace {

// Drops only the alpha and keeps the colour, so a gradient towards it thins out without shifting
// to another hue.
Color fade(Color c) { return c.withAlpha(0.f); }

// A droplet pointing outwards from `centre` at `angle`, as in a splash.
void splashDrop(Painter& p, Vec2 centre, float angle, float dist, float size, const Paint& paint) {
  // Angles are in radians, from the right and clockwise on screen. The drop's centre is placed
  // first and the canvas then turned about that same point, so turning aims the long axis outwards
  // without moving the drop.
  Vec2 dir{std::cos(angle), std::sin(angle)};
  Vec2 at = centre + dir * dist;
  rotatedAbout(p, at, angle, [&] {
    p.fillEllipse(at, {size * 1.5f, size}, paint);
  });
}

}  // namespace

Image paintAimDot() {
  Image img(32, 32);
  Painter p(img);
  Vec2 c{16, 16};
  // Solid white to 55% of the radius, about 8 pixels, then falling in two steps to nothing at 15,
  // which keeps the dot's rim smooth.
  p.fillCircle(c, 15.f, Paint::radial(c, 15.f, {{0.f, Color::white()}, {0.55f, Color::white()},
                                                 {0.78f, Color{1, 1, 1, 0.55f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  return img;
}

Image paintPopRing() {
  Image img(128, 128);
  Painter p(img);
  Vec2 c{64, 64};
  // A filled disc whose gradient is transparent up to about 38 pixels, strongest near 51 and gone
  // at 62. This gives a ring soft on both sides, which a plain stroke would not.
  p.fillCircle(c, 62.f, Paint::radial(c, 62.f, {{0.f, Color{1, 1, 1, 0.f}}, {0.62f, Color{1, 1, 1, 0.f}},
                                                 {0.82f, Color{1, 1, 1, 0.95f}}, {0.9f, Color{1, 1, 1, 0.8f}},
                                                 {1.f, Color{1, 1, 1, 0.f}}}));
  return img;
}

Image paintBurstParticle() {
  Image img(32, 32);
  Painter p(img);
  Vec2 c{16, 16};
  p.fillCircle(c, 14.f, Paint::radial(c, 14.f, {{0.f, Color::white()}, {0.6f, Color{1, 1, 1, 0.9f}},
                                                 {1.f, Color{1, 1, 1, 0.f}}}));
  p.fillCircle(c + Vec2{-3.f, -3.f}, 3.f, Paint::solid(Color::white()));
  return img;
}

Image paintPopSplash(ItemColor colour) {
  Image img(128, 128);
  Painter p(img);
  Vec2 c{64, 64};
  // Colours outside the plain ones splash in white, so paletteColor is asked only for plain
  // colours here.
  Color base = isPlainColor(colour) ? paletteColor(colour) : Color::hex("#FFFFFF");
  Color light = lighten(base, 0.55f);
  p.fillCircle(c, 34.f, Paint::radial(c, 34.f, {{0.f, Color{1, 1, 1, 0.9f}}, {0.5f, light.withAlpha(0.6f)}, {1.f, fade(light)}}));
  p.strokeCircle(c, 40.f, 5.f, Paint::solid(light.withAlpha(0.85f)));
  Paint drop = Paint::solid(base);
  for (int i = 0; i < 8; ++i) {
    // The 0.2 turn also keeps the large drops inside the picture. Pointing straight right, one
    // would reach 54 + 10.5 = 64.5, past the half side of 64; turned, it reaches about 63.
    float a = float(i) * kPi / 4.f + 0.2f;
    float size = i % 2 ? 5.f : 7.f;
    splashDrop(p, c, a, i % 2 ? 50.f : 54.f, size, drop);
    Vec2 dir{std::cos(a), std::sin(a)};
    // The glint repeats the drop's distance from the call above, so change both together. Its
    // offset is added outside the rotation and stays at the upper left for all drops.
    p.fillCircle(c + dir * (i % 2 ? 50.f : 54.f) + Vec2{-1.5f, -1.5f}, size * 0.35f, Paint::solid(Color{1, 1, 1, 0.8f}));
  }
  return img;
}

Image paintStoneChip() {
  Image img(64, 64);
  Painter p(img);
  const Vec2 chip[] = {{14, 22}, {30, 10}, {50, 18}, {54, 40}, {36, 54}, {16, 44}};
  Path path = Path().addPolygon(chip);
  p.shadow(path, Color{0, 0, 0, 0.3f}, {0, 2}, 2);
  p.fill(path, Paint::linear({14, 10}, {54, 54}, Color::hex("#C3C8CF"), Color::hex("#6F7680")));
  // Shares its first two corners with the chip, so the light face follows the upper left edge; the
  // outline drawn afterwards covers the seam.
  const Vec2 facet[] = {{14, 22}, {30, 10}, {34, 30}};
  p.fillPolygon(facet, Paint::solid(Color{1, 1, 1, 0.25f}));
  p.stroke(path, 2.5f, Paint::solid(Color::hex("#555B66")));
  return img;
}

Image paintFireBurst() {
  Image img(128, 128);
  Painter p(img);
  Vec2 c{64, 64};
  p.fillCircle(c, 62.f, Paint::radial(c, 62.f, {{0.f, Color::hex("#FFF6C0")}, {0.35f, Color::hex("#FFC23ADD")},
                                                 {0.7f, Color::hex("#FF5A1C88")}, {1.f, Color::hex("#FF3A1C00")}}));
  // Tongues of flame all round.
  for (int i = 0; i < 10; ++i) {
    float a = float(i) * kPi / 5.f;
    // side is dir turned a quarter: for dir (1, 0) it is (0, 1). It gives each tongue its width at
    // any angle.
    Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
    Path tongue;
    tongue.moveTo(c + dir * 20.f + side * 9.f);
    // The two curves bend by different amounts, 8 on one side and 4 on the other, so each tongue
    // leans instead of being a symmetric spike. Roots are 18 wide but only about 12 apart, so they
    // overlap into a closed ring.
    tongue.quadTo(c + dir * 44.f + side * 8.f, c + dir * 58.f);
    tongue.quadTo(c + dir * 40.f - side * 4.f, c + dir * 20.f - side * 9.f);
    tongue.close();
    p.fill(tongue, Paint::radial(c, 58.f, {{0.3f, Color::hex("#FFD23A")}, {1.f, Color::hex("#FF5A1C")}}));
  }
  p.fillCircle(c, 18.f, Paint::solid(Color::hex("#FFFBE0")));
  return img;
}

Image paintLeafParticle() {
  Image img(64, 64);
  Painter p(img);
  Vec2 c{32, 32};
  rotatedAbout(p, c, 0.6f, [&] {
    Path leaf;
    leaf.moveTo(c + Vec2{0, -26});
    leaf.cubicTo(c + Vec2{17, -15}, c + Vec2{17, 12}, c + Vec2{0, 24});
    leaf.cubicTo(c + Vec2{-17, 12}, c + Vec2{-17, -15}, c + Vec2{0, -26});
    leaf.close();
    p.fill(leaf, Paint::linear(c + Vec2{-14, 0}, c + Vec2{14, 0}, Color::hex("#9CF07A"), Color::hex("#2FA040")));
    // Runs to 28 while the blade ends at 24, so the last 4 pixels form the stalk.
    p.line(c + Vec2{0, -18}, c + Vec2{0, 28}, 2.5f, Paint::solid(Color::hex("#2A8A35")));
  });
  return img;
}

Image paintWaterSplash() {
  Image img(128, 128);
  Painter p(img);
  Vec2 c{64, 64};
  // The gradient is centred up and to the left of the splash, so drops at the lower right come out
  // deeper blue.
  Paint water = Paint::radial({56, 56}, 70.f, {{0.f, Color::hex("#BFF4FF")}, {1.f, Color::hex("#2E9CFF")}});
  p.strokeCircle(c, 36.f, 6.f, Paint::solid(Color::hex("#8FE4FFCC")));
  for (int i = 0; i < 10; ++i) {
    float a = float(i) * kPi / 5.f + 0.3f;
    splashDrop(p, c, a, i % 2 ? 48.f : 54.f, i % 2 ? 5.f : 7.f, water);
  }
  return img;
}

Image paintConfettiBurst() {
  Image img(128, 128);
  Painter p(img);
  Vec2 c{64, 64};
  const ItemColor colours[] = {ItemColor::RED, ItemColor::YELLOW, ItemColor::BLUE,
                               ItemColor::GREEN, ItemColor::VIOLET, ItemColor::ORANGE};
  for (int i = 0; i < 12; ++i) {
    float a = float(i) * kPi / 6.f;
    float d = i % 2 ? 40.f : 52.f;
    Vec2 at = c + Vec2{std::cos(a), std::sin(a)} * d;
    // Twelve dots over six colours use each twice, at i and i + 6. Those are opposite each other
    // at the same distance: red lies at (116, 64) and (12, 64).
    Color col = paletteColor(colours[i % 6]);
    p.fillCircle(at, i % 2 ? 6.f : 8.f, Paint::solid(col));
    p.fillCircle(at + Vec2{-2, -2}, 2.5f, Paint::solid(Color{1, 1, 1, 0.8f}));
  }
  p.fillCircle(c, 22.f, Paint::radial(c, 22.f, {{0.f, Color{1, 1, 1, 0.9f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  return img;
}

Image paintShellShard() {
  Image img(64, 64);
  Painter p(img);
  Path shard;
  shard.moveTo({8, 30});
  // One smooth curve forms the shell's outer side; the straight pieces after it zigzag back as the
  // broken edge.
  shard.quadTo({30, 4}, {56, 18});
  shard.lineTo({48, 30});
  shard.lineTo({54, 40});
  shard.lineTo({40, 44});
  shard.lineTo({30, 38});
  shard.lineTo({18, 46});
  shard.close();
  p.shadow(shard, Color{0, 0, 0, 0.25f}, {0, 2}, 2);
  p.fill(shard, Paint::linear({8, 4}, {56, 46}, Color::hex("#FFFDF6"), Color::hex("#E3CC9E")));
  p.stroke(shard, 2.f, Paint::solid(Color::hex("#B89060")));
  return img;
}

Image paintSpark() {
  Image img(64, 64);
  Painter p(img);
  Vec2 c{32, 32};
  p.fillCircle(c, 30.f, Paint::radial(c, 30.f, {{0.f, Color::hex("#FFF6B0E0")}, {1.f, Color::hex("#FFF6B000")}}));
  twinkle(p, c, 28.f, Color::white());
  p.fillCircle(c, 5.f, Paint::solid(Color::hex("#FFFBE0")));
  return img;
}

}  // namespace pv::art
