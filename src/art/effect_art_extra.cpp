/*
 * Paints fixed-size pictures for effect objects from hard-coded pixel coordinates. Each public
 * function allocates its own image, draws on it from the back layer to the front and returns it,
 * so the functions share no state and can run in any order. Inside a function the order of the
 * calls is the stacking order. One outline helper serves both the vine's leaves and their shadow,
 * which keeps the two in step.
 */
#include "art/effect_art_extra.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "art/art_kit.h"
#include "engine/render/painter.h"

namespace pv::art {
namespace {

Color fxWhite(float a) { return Color{1.f, 1.f, 1.f, a}; }

// A leaf from its stalk `base` to its `tip`, `width` pixels wide at its fullest, in two greens.
Path fxLeafPath(Vec2 base, Vec2 tip, float width) {
  Vec2 dir = tip - base;
  // Normalising first makes the bulge depend on `width`, not on the leaf's length. The control
  // points lie 1.0 and 0.8 of `width` off the axis and the curve passes inside them: at t = 0.5 it
  // is 0.375 + 0.3 = 0.675 of `width` out.
  Vec2 perp = Vec2{-dir.y, dir.x}.normalized() * width;
  Path leaf;
  leaf.moveTo(base);
  leaf.cubicTo(base + dir * 0.25f + perp, base + dir * 0.7f + perp * 0.8f, tip);
  leaf.cubicTo(base + dir * 0.7f - perp * 0.8f, base + dir * 0.25f - perp, base);
  leaf.close();
  return leaf;
}

// Repeats the `dir` and `perp` of the outline helper so that shading, vein and highlight stay
// aligned with the leaf however it is turned; change both places together.
void fxLeaf(Painter& p, Vec2 base, Vec2 tip, float width) {
  Vec2 dir = tip - base;
  Vec2 perp = Vec2{-dir.y, dir.x}.normalized() * width;
  p.fill(fxLeafPath(base, tip, width),
         Paint::linear(base + perp, base - perp, Color::hex("#B4F58A"), Color::hex("#2F9E44")));
  p.line(base + dir * 0.08f, base + dir * 0.85f, 2.5f, Paint::solid(Color::hex("#2A7F34CC")));
  // One soft highlight on the lit half, as every piece of the level's art has.
  p.line(base + dir * 0.3f + perp * 0.45f, base + dir * 0.62f + perp * 0.4f, 2.f, Paint::solid(fxWhite(0.45f)));
}

// Point at `t` (0 to 1) on a quadratic curve from `a` to `b`; `c`, the middle argument, is the
// control point.
Vec2 fxQuadAt(Vec2 a, Vec2 c, Vec2 b, float t) {
  float u = 1.f - t;
  return a * (u * u) + c * (2.f * u * t) + b * (t * t);
}

// Dashed stitching along a quadratic curve.
void fxStitches(Painter& p, Vec2 a, Vec2 c, Vec2 b, int dashes, const Paint& paint) {
  for (int i = 0; i < dashes; ++i) {
    // A dash covers 0.2 to 0.7 of its step, so dashes and gaps are equal in `t`. On the ribbon,
    // 592 px and 34 dashes give steps of about 17.4 px and dashes of 8.7 px.
    float t0 = (float(i) + 0.2f) / float(dashes), t1 = (float(i) + 0.7f) / float(dashes);
    p.line(fxQuadAt(a, c, b, t0), fxQuadAt(a, c, b, t1), 3.f, paint);
  }
}

}  // namespace

Image paintDroplet(Color base) {
  Image img(48, 48);
  Painter p(img);
  Vec2 c{24, 25};
  // The gradient is centred up and left of the disc, as if lit from there. Its radius just covers
  // the far rim: 7.8 px between the centres plus 19 px of disc is 26.8, within 27.
  p.fillCircle(c, 19.f, Paint::radial({19, 19}, 27.f, {{0.f, lighten(base, 0.5f)}, {0.5f, base}, {1.f, darken(base, 0.28f)}}));
  p.strokeCircle(c, 18.5f, 1.5f, Paint::solid(darken(base, 0.35f).withAlpha(0.6f)));
  rotatedAbout(p, {17, 16}, -0.6f, [&] { p.fillEllipse({17, 16}, {6.5f, 4.f}, Paint::solid(fxWhite(0.9f))); });
  p.fillCircle({30, 32}, 1.8f, Paint::solid(fxWhite(0.45f)));
  return img;
}

Image paintSmokePuff() {
  Image img(64, 64);
  Painter p(img);
  const Vec2 lobes[] = {{24, 37}, {40, 35}, {32, 25}};
  const float radii[] = {17.f, 16.f, 16.f};
  for (int i = 0; i < 3; ++i)
    p.fillCircle(lobes[i], radii[i], Paint::radial(lobes[i], radii[i], {{0.f, fxWhite(0.8f)}, {0.6f, fxWhite(0.55f)}, {1.f, fxWhite(0.f)}}));
  // Blurred last, so the lobes melt into one puff. They stay at least 7 px from the image edges,
  // which leaves room for the softened rim.
  p.blur(1.5f);
  return img;
}

Image paintFlameTongue() {
  Image img(64, 64);
  Painter p(img);
  p.fillCircle({32, 42}, 22.f, Paint::radial({32, 42}, 22.f, {{0.f, Color::hex("#FFB03A70")}, {1.f, Color::hex("#FFB03A00")}}));
  Path outer;
  outer.moveTo({32, 3});
  outer.cubicTo({38, 16}, {49, 26}, {48, 40});
  outer.cubicTo({47, 52}, {40, 59}, {32, 59});
  outer.cubicTo({24, 59}, {17, 52}, {16, 40});
  outer.cubicTo({15, 26}, {26, 16}, {32, 3});
  outer.close();
  // Measured from (32, 46), low in the flame: the base at y = 59 is 13 / 28 = 0.46 along the
  // stops, and the reddest stop is reached at y = 18.
  p.fill(outer, Paint::radial({32, 46}, 28.f, {{0.f, Color::hex("#FFF6C8")}, {0.35f, Color::hex("#FFD23A")},
                                              {0.75f, Color::hex("#FF8A1C")}, {1.f, Color::hex("#FF4A1C")}}));
  Path inner;
  inner.moveTo({32, 24});
  inner.cubicTo({36, 31}, {41, 37}, {40, 45});
  inner.cubicTo({39, 51}, {36, 54}, {32, 54});
  inner.cubicTo({28, 54}, {25, 51}, {24, 45});
  inner.cubicTo({23, 37}, {28, 31}, {32, 24});
  inner.close();
  p.fill(inner, Paint::solid(Color::hex("#FFF6C8E6")));
  return img;
}

Image paintVineLeaf() {
  Image img(128, 128);
  Painter p(img);
  Path stem;
  // The stem starts and ends at x = 64, so stacked pieces meet. At the inner joint the handles
  // (-16, -24) and (-12, -18) point the same way, which avoids a kink.
  stem.moveTo({64, 128});
  stem.cubicTo({50, 102}, {80, 72}, {64, 48});
  stem.cubicTo({52, 30}, {68, 14}, {64, 0});
  struct LeafAt {
    Vec2 base, tip;
    float width;
  };
  const LeafAt leaves[] = {{{60, 80}, {10, 54}, 17.f}, {{66, 50}, {118, 26}, 16.f}, {{62, 106}, {108, 114}, 11.f},
                           {{64, 18}, {42, 3}, 7.f}};
  // The leaf outlines are gathered into one shape that casts a single shadow, laid down first so
  // it stays beneath stem and leaves.
  Path shadowShape;
  for (const LeafAt& l : leaves) {
    Path lp = fxLeafPath(l.base, l.tip, l.width);
    for (const auto& contour : lp.flatten()) shadowShape.addPolygon(contour.points);
  }
  p.shadow(shadowShape, Color{0, 0.15f, 0, 0.3f}, {0, 3}, 3);
  p.stroke(stem, 10.f, Paint::solid(Color::hex("#2E7D32")));
  p.stroke(stem, 4.5f, Paint::solid(Color::hex("#5CBF55")));
  Path curl;
  curl.moveTo({68, 64});
  curl.quadTo({94, 66}, {97, 82});
  curl.quadTo({99, 94}, {88, 94});
  curl.quadTo({79, 93}, {83, 85});
  p.stroke(curl, 3.5f, Paint::solid(Color::hex("#3C9A40")));
  for (const LeafAt& l : leaves) fxLeaf(p, l.base, l.tip, l.width);
  return img;
}

Image paintWaveCrest() {
  Image img(128, 128);
  Painter p(img);
  Path body;
  body.moveTo({0, 128});
  body.lineTo({0, 86});
  body.cubicTo({16, 74}, {30, 46}, {58, 32});
  body.cubicTo({82, 20}, {110, 24}, {120, 44});
  body.cubicTo({124, 54}, {114, 63}, {104, 59});
  body.cubicTo({95, 55}, {97, 46}, {104, 46});
  body.cubicTo({112, 66}, {120, 78}, {128, 84});
  body.lineTo({128, 128});
  body.close();
  p.shadow(body, Color{0, 0.1f, 0.3f, 0.25f}, {0, 3}, 3);
  p.fill(body, Paint::linear({0, 22}, {0, 128}, {{0.f, Color::hex("#A8EEFF")}, {0.45f, Color::hex("#4FB6FF")}, {1.f, Color::hex("#2E78E6")}}));
  // The hollow under the curl is in shade.
  p.fillEllipse({106, 70}, {12.f, 9.f}, Paint::radial({106, 70}, 13.f, {{0.f, Color::hex("#1F5FC480")}, {1.f, Color::hex("#1F5FC400")}}));
  Path foam;
  // Traces the crest of `body` about a pixel inside it; reshape the two together.
  foam.moveTo({2, 84});
  foam.cubicTo({18, 72}, {32, 46}, {58, 33});
  foam.cubicTo({82, 21}, {110, 25}, {119, 45});
  p.stroke(foam, 7.f, Paint::solid(fxWhite(0.95f)));
  p.fillCircle({106, 51}, 5.f, Paint::solid(fxWhite(0.95f)));
  Path sheen;
  sheen.moveTo({14, 96});
  sheen.cubicTo({28, 82}, {40, 62}, {62, 50});
  p.stroke(sheen, 3.f, Paint::solid(fxWhite(0.35f)));
  p.fillCircle({44, 64}, 3.f, Paint::solid(fxWhite(0.75f)));
  p.fillCircle({74, 46}, 2.5f, Paint::solid(fxWhite(0.7f)));
  p.fillCircle({26, 104}, 2.f, Paint::solid(fxWhite(0.6f)));
  p.fillCircle({88, 90}, 2.5f, Paint::solid(fxWhite(0.5f)));
  // The water fades out below the crest: a row of crests reads as surf rolling over the bubbles,
  // not as a band of boxes.
  for (int y = 72; y < img.height(); ++y) {
    // Falls from 1 at row 72 to 0 at row 126; the clamp stops row 127 going negative. The next
    // line eases both ends: row 90 gives 0.667, then 0.74.
    float k = std::clamp(1.f - float(y - 72) / 54.f, 0.f, 1.f);
    k = k * k * (3.f - 2.f * k);
    for (int x = 0; x < img.width(); ++x) {
      Rgba8& px = img.at(x, y);
      // Scales the alpha of everything painted so far, so this pass has to come last. At k = 1 an
      // alpha of 255 becomes 255.5 and truncates back to 255.
      px.a = uint8_t(float(px.a) * k + 0.5f);
    }
  }
  return img;
}

Image paintConfettiPiece() {
  Image img(32, 32);
  Painter p(img);
  p.fillRoundedRect({5, 11, 22, 10}, 3.f, Paint::solid(Color::white()));
  p.fillRoundedRect({5, 16, 22, 5}, 2.5f, Paint::solid(Color{0.82f, 0.82f, 0.82f, 1.f}));
  return img;
}

Image paintSoftGlow() {
  Image img(64, 64);
  Painter p(img);
  p.fillCircle({32, 32}, 31.f, Paint::radial({32, 32}, 31.f, {{0.f, fxWhite(1.f)}, {0.35f, fxWhite(0.65f)}, {1.f, fxWhite(0.f)}}));
  return img;
}

Image paintPraiseRibbon() {
  Image img(800, 220);
  Painter p(img);
  const Color tail0 = Color::hex("#E0357A"), tail1 = Color::hex("#B21C5A"), edge = Color::hex("#A3154F");
  const Vec2 leftTail[] = {{4, 92}, {124, 84}, {124, 198}, {4, 206}, {44, 149}};
  const Vec2 rightTail[] = {{796, 92}, {676, 84}, {676, 198}, {796, 206}, {756, 149}};
  Path band;
  band.moveTo({90, 40});
  band.quadTo({400, 6}, {710, 40});
  band.lineTo({710, 168});
  band.quadTo({400, 134}, {90, 168});
  band.close();
  Path whole;
  whole.addPolygon(leftTail).addPolygon(rightTail);
  for (const auto& contour : band.flatten()) whole.addPolygon(contour.points);
  p.shadow(whole, Color{0.25f, 0, 0.1f, 0.35f}, {0, 6}, 6);
  for (const auto* tail : {leftTail, rightTail}) {
    // The arrays have decayed to pointers in this loop, so the count of 5 must match the point
    // lists above.
    Path t = Path().addPolygon(std::span<const Vec2>(tail, 5));
    p.fill(t, Paint::linear({0, 84}, {0, 206}, tail0, tail1));
    p.stroke(t, 4.f, Paint::solid(edge));
  }
  // The folds where the band turns under into its tails.
  const Vec2 leftFold[] = {{90, 160}, {124, 160}, {124, 198}};
  const Vec2 rightFold[] = {{710, 160}, {676, 160}, {676, 198}};
  // Painted over the tails but under the band, whose lower edge (about y = 164.5 at x = 124) hides
  // the folds' top at y = 160.
  p.fillPolygon(leftFold, Paint::solid(Color::hex("#7E0F3E")));
  p.fillPolygon(rightFold, Paint::solid(Color::hex("#7E0F3E")));
  p.fill(band, Paint::linear({0, 16}, {0, 168}, {{0.f, Color::hex("#FF8CC2")}, {0.55f, Color::hex("#FF5A9E")}, {1.f, Color::hex("#E3337A")}}));
  Path shine;
  shine.moveTo({106, 54});
  shine.quadTo({400, 22}, {694, 54});
  p.stroke(shine, 9.f, Paint::solid(fxWhite(0.35f)));
  p.stroke(band, 4.f, Paint::solid(edge));
  Paint stitch = Paint::solid(fxWhite(0.75f));
  fxStitches(p, {104, 58}, {400, 26}, {696, 58}, 34, stitch);
  fxStitches(p, {104, 154}, {400, 122}, {696, 154}, 34, stitch);
  return img;
}

}  // namespace pv::art
