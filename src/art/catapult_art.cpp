/*
 * Paints the slingshot as two layers, one for behind the loaded bubble and one for in front. Both
 * use the same canvas size and take the pouch from kBubbleAt and kLoadedR, so they line up when
 * drawn at the same place. Changing the header's cradle position or bubble width moves the pouch
 * and the bands' lower ends, while the stump, fork and tips stay at fixed pixels and must be
 * adjusted by hand.
 */
#include "art/catapult_art.h"

#include "art/art_kit.h"

namespace pv::art {
namespace {

// Layout in texture pixels (y down).
constexpr float kSlingPx = float(kCatapultPx);
// The header's v runs up and pixels run down, hence 1 - v: the centre is (128, 92.16). The radius
// below is 0.36 * 256 / 2 = 46.08.
constexpr Vec2 kBubbleAt{kCatapultCradleUv.x * kSlingPx, (1.f - kCatapultCradleUv.y) * kSlingPx};
constexpr float kLoadedR = kCatapultBubbleWidth * kSlingPx * 0.5f;
constexpr Vec2 kLeftTip{46.f, 70.f}, kRightTip{210.f, 70.f};

const Color kWood = Color::hex("#B5793F"), kWoodLight = Color::hex("#E0A868"), kWoodDark = Color::hex("#7A4A22");
const Color kBand = Color::hex("#E24A3A"), kBandDark = Color::hex("#A82E24");
const Color kLeather = Color::hex("#8A5A2B"), kLeatherLight = Color::hex("#B07A44");

Path forkPath() {
  // The Y of the slingshot: handle up from the stump, arms curving out to the tips.
  Path y;
  // The outline goes up the left side, across the crotch and down the right, mirrored about x =
  // 128: 114 pairs with 142, and 96 with 160. Its foot at y = 236 lies within the stump, which
  // spans 206 to 246.
  y.moveTo({114.f, 236.f});
  y.lineTo({112.f, 172.f});
  y.cubicTo({96.f, 160.f}, {50.f, 140.f}, {kLeftTip.x - 13.f, kLeftTip.y + 4.f});
  y.quadTo({kLeftTip.x, kLeftTip.y - 12.f}, {kLeftTip.x + 13.f, kLeftTip.y + 2.f});
  y.cubicTo({60.f, 118.f}, {104.f, 136.f}, {128.f, 150.f});
  y.cubicTo({152.f, 136.f}, {196.f, 118.f}, {kRightTip.x - 13.f, kRightTip.y + 2.f});
  y.quadTo({kRightTip.x, kRightTip.y - 12.f}, {kRightTip.x + 13.f, kRightTip.y + 4.f});
  y.cubicTo({206.f, 140.f}, {160.f, 160.f}, {144.f, 172.f});
  y.lineTo({142.f, 236.f});
  y.close();
  return y;
}

void band(Painter& p, Vec2 from, Vec2 to, float width) {
  // The darker line is 2 pixels wider, leaving a 1 pixel edge on each side of the band.
  p.line(from, to, width + 2.f, Paint::solid(kBandDark));
  p.line(from, to, width, Paint::solid(kBand));
}

}  // namespace

Image paintCatapult() {
  Image img(kCatapultPx, kCatapultPx);
  Painter p(img);
  // Stump the slingshot is planted in.
  Rect stump{76.f, 206.f, 104.f, 40.f};
  p.shadow(Path::ellipse({128.f, 246.f}, {70.f, 9.f}), Color{0, 0, 0, 0.3f}, {0, 0}, 5.f);
  p.fill(Path::roundedRect(stump, 14.f), Paint::linear({76, 0}, {180, 0}, kWoodDark, kWood));
  p.fillEllipse({128.f, 208.f}, {52.f, 12.f}, Paint::solid(kWoodLight));
  p.stroke(Path::ellipse({128.f, 208.f}, {34.f, 7.f}), 1.5f, Paint::solid(kWood));
  p.stroke(Path::ellipse({128.f, 208.f}, {18.f, 3.5f}), 1.5f, Paint::solid(kWood));
  // Band behind the bubble: from each tip down to the back of the pouch.
  Vec2 pouchL = kBubbleAt + Vec2{-kLoadedR * 0.9f, kLoadedR * 0.55f};
  Vec2 pouchR = kBubbleAt + Vec2{kLoadedR * 0.9f, kLoadedR * 0.55f};
  // Bands begin slightly inside the tips and are painted before the fork, which then covers their
  // upper ends.
  band(p, kLeftTip + Vec2{6, 4}, pouchL, 7.f);
  band(p, kRightTip + Vec2{-6, 4}, pouchR, 7.f);
  // The fork.
  Path fork = forkPath();
  p.shadow(fork, Color{0, 0, 0, 0.25f}, {2, 3}, 3);
  p.fill(fork, Paint::linear({40, 0}, {216, 0}, {{0.f, kWoodLight}, {0.5f, kWood}, {1.f, kWoodDark}}));
  p.stroke(fork, 3.f, Paint::solid(kWoodDark));
  // Wood grain and the band's bindings at the tips.
  p.line({124.f, 232.f}, {122.f, 180.f}, 2.f, Paint::solid(kWoodDark.withAlpha(0.5f)));
  p.line({134.f, 226.f}, {133.f, 190.f}, 1.5f, Paint::solid(kWoodLight.withAlpha(0.8f)));
  for (Vec2 tip : {kLeftTip, kRightTip}) {
    for (int k = 0; k < 3; ++k) {
      // Three turns of binding at y = 78, 84 and 90, the middle one dark, each slanting 2 pixels
      // to look wound.
      float y = tip.y + 8.f + float(k) * 6.f;
      p.line({tip.x - 11.f, y}, {tip.x + 11.f, y + 2.f}, 4.f, Paint::solid(k % 2 ? kBandDark : kBand));
    }
  }
  // Back of the leather pouch.
  Path back;
  back.moveTo(pouchL);
  // Two curves between the same ends form a crescent. At the middle it spans about 0.73 to 1.03
  // radii below the bubble's centre, so the bubble hides nearly all of it there.
  back.quadTo(kBubbleAt + Vec2{0, kLoadedR * 1.5f}, pouchR);
  back.quadTo(kBubbleAt + Vec2{0, kLoadedR * 0.9f}, pouchL);
  back.close();
  p.fill(back, Paint::solid(darken(kLeather, 0.25f)));
  return img;
}

Image paintCatapultCradle() {
  Image img(kCatapultPx, kCatapultPx);
  Painter p(img);
  // Front of the pouch, cupping the lower part of the bubble.
  Vec2 left = kBubbleAt + Vec2{-kLoadedR * 1.0f, kLoadedR * 0.45f};
  Vec2 right = kBubbleAt + Vec2{kLoadedR * 1.0f, kLoadedR * 0.45f};
  Path pouch;
  pouch.moveTo(left);
  // The upper rim dips to 0.65 radii below the centre, about y = 122, while the bubble ends near
  // 138; the pouch therefore covers its lowest 16 pixels. The lower edge comes to about 143, just
  // below the bubble.
  pouch.quadTo(kBubbleAt + Vec2{0, kLoadedR * 0.85f}, right);
  pouch.lineTo(right + Vec2{-2.f, 10.f});
  pouch.quadTo(kBubbleAt + Vec2{0, kLoadedR * 1.55f}, left + Vec2{2.f, 10.f});
  pouch.close();
  p.shadow(pouch, Color{0, 0, 0, 0.25f}, {0, 3}, 3);
  p.fill(pouch, Paint::linear({0, kBubbleAt.y + kLoadedR * 0.4f}, {0, kBubbleAt.y + kLoadedR * 1.5f}, kLeatherLight, kLeather));
  p.stroke(pouch, 2.5f, Paint::solid(darken(kLeather, 0.35f)));
  // Stitching along the pouch.
  Path stitch;
  stitch.moveTo(left + Vec2{6.f, 5.f});
  stitch.quadTo(kBubbleAt + Vec2{0, kLoadedR * 1.12f}, right + Vec2{-6.f, 5.f});
  // Nine stitches at t = 0.1 to 0.9; the ends are left out to keep clear of the band knots.
  for (int i = 1; i < 10; ++i) {
    float t = float(i) / 10.f;
    Vec2 a = left + Vec2{6.f, 5.f}, b = right + Vec2{-6.f, 5.f}, c = kBubbleAt + Vec2{0, kLoadedR * 1.12f};
    // A point on a quadratic curve, with weights that sum to 1. At t = 0.5 they are 0.25, 0.5 and
    // 0.25, which puts the middle stitch at about y = 131, between the pouch's two edges.
    Vec2 q = a * ((1 - t) * (1 - t)) + c * (2 * t * (1 - t)) + b * (t * t);
    p.fillCircle(q, 1.3f, Paint::solid(Color::hex("#F3D9A8")));
  }
  // Band ends tied on at both sides.
  p.fillCircle(left, 5.f, Paint::solid(kBand));
  p.fillCircle(right, 5.f, Paint::solid(kBand));
  return img;
}

}  // namespace pv::art
