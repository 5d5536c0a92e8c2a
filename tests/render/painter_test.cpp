#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render_test_util.h"

namespace pv {
namespace {

using test::rgba;
using test::rgbaNear;

float alphaSum(const Image& img) {
  double s = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) s += img.at(x, y).a / 255.0;
  return float(s);
}

TEST(PainterFill, CircleIsAntiAliasedWithExactArea) {
  const Vec2 c{32.3f, 31.7f};
  const float r = 20.5f;
  Image img(64, 64);
  Painter(img).fillCircle(c, r, Paint::solid(Color::white()));
  int partial = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float d = Vec2::distance({x + 0.5f, y + 0.5f}, c);
      uint8_t a = img.at(x, y).a;
      if (d < r - 0.75f) {
        ASSERT_EQ(a, 255) << x << "," << y;
      }
      if (d > r + 0.75f) {
        ASSERT_EQ(a, 0) << x << "," << y;
      }
      if (a > 0 && a < 255) ++partial;
      EXPECT_EQ(img.at(x, y).r, a > 0 ? 255 : 0);  // straight alpha: colour stays white at the edge
    }
  EXPECT_GT(partial, 60);  // a hard-edged disc would have none
  EXPECT_NEAR(alphaSum(img), kPi * r * r, kPi * r * r * 0.002f);
  // A pixel cut in half by the edge is about half covered.
  Image half(40, 40);
  Painter(half).fillCircle({20.f, 20.f}, 10.5f, Paint::solid(Color::white()));
  EXPECT_NEAR(half.at(30, 19).a, 128, 20);
}

TEST(PainterFill, PolygonRulesAndHoles) {
  Image evenOdd(64, 64), nonZero(64, 64), reversed(64, 64);
  Path twoCircles = Path().addCircle({32, 32}, 24).addCircle({32, 32}, 10);
  Painter(evenOdd).fill(twoCircles, Paint::solid(Color::white()), FillRule::EvenOdd);
  Painter(nonZero).fill(twoCircles, Paint::solid(Color::white()), FillRule::NonZero);
  Painter(reversed).fill(Path().addCircle({32, 32}, 24).addCircle({32, 32}, 10, true), Paint::solid(Color::white()));
  EXPECT_EQ(evenOdd.at(32, 32).a, 0);
  EXPECT_EQ(evenOdd.at(32, 15).a, 255);
  EXPECT_EQ(nonZero.at(32, 32).a, 255);
  EXPECT_EQ(reversed.at(32, 32).a, 0);
  EXPECT_EQ(reversed.at(32, 15).a, 255);

  // A triangle partly outside the image is clipped, not wrapped around or crashed on.
  Image tri(32, 32);
  Vec2 pts[] = {{-40, -10}, {50, 16}, {-40, 42}};
  Painter(tri).fillPolygon(pts, Paint::solid(Color::white()));
  EXPECT_EQ(tri.at(0, 16).a, 255);
  EXPECT_EQ(tri.at(10, 16).a, 255);
  EXPECT_EQ(tri.at(31, 0).a, 0);
  // Coordinates far outside the image or not finite draw nothing wrong.
  Image junk(8, 8);
  Vec2 far[] = {{-1e9f, 0}, {1e9f, 4}, {NAN, 8}};
  Painter(junk).fillPolygon(far, Paint::solid(Color::white()));
  SUCCEED();
}

TEST(PainterFill, RoundedRectCornersAreRound) {
  Image img(100, 60);
  Painter(img).fillRoundedRect({10, 10, 80, 40}, 12, Paint::solid(Color::white()));
  EXPECT_EQ(img.at(50, 11).a, 255);  // edge middle
  EXPECT_EQ(img.at(10, 10).a, 0);    // corner cut off
  EXPECT_EQ(img.at(89, 49).a, 0);
  EXPECT_EQ(img.at(14, 14).a, 255);  // inside the arc
}

TEST(PainterPaint, LinearAndRadialGradientValues) {
  Image img(100, 10);
  Painter p(img);
  p.fill(Path::rect({0, 0, 100, 10}), Paint::linear({0, 0}, {100, 0}, Color::hex("#FF0000"), Color::hex("#0000FF")));
  struct Case {
    int x;
    Rgba8 want;
  } cases[] = {{0, rgba(254, 0, 1)}, {49, rgba(129, 0, 126)}, {74, rgba(65, 0, 190)}, {99, rgba(1, 0, 254)}};
  for (const auto& c : cases) EXPECT_TRUE(rgbaNear(img.at(c.x, 5), c.want, 2)) << c.x;

  Image rad(81, 81);
  Painter(rad).fill(Path().addRect({0, 0, 81, 81}),
                    Paint::radial({40.5f, 40.5f}, 40.f, {{0.f, Color::white()}, {0.5f, Color::hex("#00FF00")}, {1.f, Color::black()}}));
  EXPECT_TRUE(rgbaNear(rad.at(40, 40), rgba(255, 255, 255), 4));
  EXPECT_TRUE(rgbaNear(rad.at(60, 40), rgba(0, 255, 0), 4));   // radius 20 = stop 0.5
  EXPECT_TRUE(rgbaNear(rad.at(80, 40), rgba(0, 0, 0), 2));     // beyond the end: last stop holds
  EXPECT_TRUE(rgbaNear(rad.at(40, 0), rgba(0, 0, 0), 2));
  EXPECT_TRUE(rgbaNear(rad.at(40, 50), rgba(128, 255, 128), 6)); // radius 10: halfway white → green
}

TEST(PainterPaint, FadeToTransparentKeepsHue) {
  Image img(100, 4);
  Painter(img).fill(Path().addRect({0, 0, 100, 4}),
                    Paint::linear({0, 0}, {100, 0}, Color::hex("#FF0000"), Color::hex("#0000FF00")));
  // Straight interpolation would give purple halfway; premultiplied gives half-transparent red.
  EXPECT_TRUE(rgbaNear(img.at(50, 2), rgba(255, 0, 0, 126), 3));
}

TEST(PainterPaint, GradientFollowsTransform) {
  Image img(40, 40);
  Painter p(img);
  p.setTransform(Affine::rotate(kPi / 2).then(Affine::translate({40, 0})));
  // In path space the ramp runs along x; rotated a quarter turn it runs down the image.
  p.fill(Path().addRect({0, 0, 40, 40}), Paint::linear({0, 0}, {40, 0}, Color::black(), Color::white()));
  EXPECT_LT(img.at(20, 1).r, 15);
  EXPECT_GT(img.at(20, 38).r, 240);
  EXPECT_NEAR(img.at(2, 20).r, img.at(37, 20).r, 2);
}

TEST(PainterComposite, SourceOverOnOpaqueAndTransparent) {
  Image img(10, 10, Color::hex("#FF0000"));
  Painter p(img);
  p.fill(Path().addRect({0, 0, 5, 10}), Paint::solid(Color{0, 0, 1, 0.5f}));
  EXPECT_TRUE(rgbaNear(img.at(2, 2), rgba(128, 0, 127, 255), 1));
  EXPECT_EQ(img.at(7, 2), rgba(255, 0, 0, 255));

  Image clear(10, 10);
  Painter q(clear);
  q.fill(Path().addRect({0, 0, 10, 10}), Paint::solid(Color{0, 0, 1, 0.5f}));
  q.fill(Path().addRect({0, 0, 10, 10}), Paint::solid(Color{0, 0, 1, 0.5f}));
  EXPECT_TRUE(rgbaNear(clear.at(5, 5), rgba(0, 0, 255, 191), 1));  // 1 - 0.5·0.5, colour stays blue
}

TEST(PainterStroke, WidthJoinsAndHairlines) {
  Image img(64, 64);
  Painter p(img);
  p.strokeCircle({32, 32}, 20, 4, Paint::solid(Color::white()));
  EXPECT_EQ(img.at(52, 32).a, 255);
  EXPECT_EQ(img.at(32, 32).a, 0);
  EXPECT_EQ(img.at(56, 32).a, 0);
  EXPECT_EQ(img.at(47, 32).a, 0);

  Image line(64, 16);
  Painter(line).line({10, 8}, {54, 8}, 6, Paint::solid(Color::white()));
  EXPECT_EQ(line.at(32, 5).a, 255);
  EXPECT_EQ(line.at(32, 12).a, 0);
  EXPECT_GT(line.at(7, 8).a, 200);  // round cap reaches past the end point
  EXPECT_EQ(line.at(3, 8).a, 0);

  Image hair(16, 16);
  Painter(hair).line({0, 8}, {16, 8}, 0.25f, Paint::solid(Color::white()));
  uint8_t a = hair.at(8, 8).a;
  EXPECT_GT(a, 0);  // still visible
  EXPECT_LT(a, 128);
}

TEST(PainterClip, LimitsDrawingWithSoftEdge) {
  Image img(40, 40);
  Painter p(img);
  p.setClip(Path::circle({20, 20}, 10));
  p.fill(Path().addRect({0, 0, 40, 40}), Paint::solid(Color::white()));
  EXPECT_EQ(img.at(20, 20).a, 255);
  EXPECT_EQ(img.at(2, 2).a, 0);
  EXPECT_NEAR(alphaSum(img), kPi * 100.f, 1.f);
  p.clearClip();
  p.fill(Path().addRect({0, 0, 4, 4}), Paint::solid(Color::white()));
  EXPECT_EQ(img.at(2, 2).a, 255);
}

TEST(PainterEffects, ShadowIsSoftAndOffset) {
  Image img(80, 80);
  Painter p(img);
  p.shadow(Path().addRect({30, 30, 20, 20}), Color::black(), {0, 6}, 9);
  // Inside the shifted square it is dark; it fades out over the blur distance, monotonically.
  EXPECT_GT(img.at(40, 46).a, 240);
  uint8_t prev = 255;
  for (int y = 46; y < 80; ++y) {
    EXPECT_LE(img.at(40, y).a, prev) << y;
    prev = img.at(40, y).a;
  }
  EXPECT_GT(img.at(40, 57).a, 20);   // soft: past the edge (56) some shade remains
  EXPECT_EQ(img.at(40, 70).a, 0);
  EXPECT_GT(img.at(40, 58).a, img.at(40, 27).a);  // moved down
  EXPECT_NEAR(alphaSum(img), 400.f, 8.f);  // blurring spreads the shadow without adding to it
}

TEST(PainterEffects, BlurSpreadsAndKeepsTotal) {
  Image img(40, 40);
  Painter p(img);
  p.fill(Path().addRect({18, 18, 4, 4}), Paint::solid(Color::hex("#FF8000")));
  p.blur(6);
  EXPECT_LT(img.at(20, 20).a, 255);
  EXPECT_GT(img.at(24, 20).a, 0);
  EXPECT_NEAR(alphaSum(img), 16.f, 0.3f);
  EXPECT_TRUE(rgbaNear(Rgba8{img.at(24, 20).r, img.at(24, 20).g, img.at(24, 20).b, 255}, rgba(255, 128, 0), 3));
}

TEST(PainterImage, DrawImageScalesAndTransforms) {
  Image src(2, 2);
  src.at(0, 0) = rgba(255, 0, 0);
  src.at(1, 0) = rgba(0, 255, 0);
  src.at(0, 1) = rgba(0, 0, 255);
  src.at(1, 1) = rgba(255, 255, 255);
  Image dst(20, 20);
  Painter p(dst);
  p.drawImage(src, {0, 0, 20, 20});
  EXPECT_EQ(dst.at(2, 2), rgba(255, 0, 0));
  EXPECT_EQ(dst.at(17, 2), rgba(0, 255, 0));
  EXPECT_EQ(dst.at(2, 17), rgba(0, 0, 255));
  EXPECT_EQ(dst.at(17, 17), rgba(255, 255, 255));

  Image turned(20, 20);
  Painter q(turned);
  q.setTransform(Affine::translate({-10, -10}).then(Affine::rotate(kPi / 2)).then(Affine::translate({10, 10})));
  q.drawImage(src, {0, 0, 20, 20}, 0.5f);
  // A quarter turn clockwise puts the top-left (red) quadrant at the top-right.
  EXPECT_TRUE(rgbaNear(turned.at(17, 2), rgba(255, 0, 0, 128), 2));
  EXPECT_TRUE(rgbaNear(turned.at(2, 2), rgba(0, 0, 255, 128), 2));
}

}  // namespace
}  // namespace pv
