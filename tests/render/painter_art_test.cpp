// The painter used the way the game's art uses it: glossy bubbles, a panel and a button. The images
// are also written to the temp folder so they can be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/painter.h"
#include "render_test_util.h"

namespace pv {
namespace {

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A bubble of radius r centred at c: shadow, shaded body lit from the upper left, darker rim, rim
// light at the lower right, and a soft highlight with a spark.
void glossyBubble(Painter& p, Vec2 c, float r, Color base) {
  p.shadow(Path().addCircle(c, r * 0.96f), Color{0, 0, 0, 0.35f}, {0, r * 0.08f}, r * 0.12f);
  Color light = mix(base, Color::white(), 0.55f), dark = mix(base, Color::black(), 0.35f);
  p.fillCircle(c, r, Paint::radial(c + Vec2{-r * 0.35f, -r * 0.4f}, r * 1.45f,
                                   {{0.f, light}, {0.45f, base}, {0.8f, base}, {1.f, dark}}));
  p.strokeCircle(c, r * 0.97f, r * 0.06f, Paint::solid(dark.withAlpha(0.6f)));
  p.setClip(Path().addCircle(c, r * 0.97f));
  p.stroke(Path().arc(c, {r * 0.86f, r * 0.86f}, 0.2f, 1.4f), r * 0.08f, Paint::solid(Color{1, 1, 1, 0.35f}));
  p.clearClip();
  Affine keep = p.transform();
  p.setTransform(Affine::rotate(-0.6f).then(Affine::translate(c + Vec2{-r * 0.38f, -r * 0.45f})).then(keep));
  p.fillEllipse({0, 0}, {r * 0.38f, r * 0.2f},
                Paint::linear({0, -r * 0.2f}, {0, r * 0.2f}, Color{1, 1, 1, 0.95f}, Color{1, 1, 1, 0.15f}));
  p.setTransform(keep);
  p.fillCircle(c + Vec2{r * 0.05f, -r * 0.62f}, r * 0.07f, Paint::solid(Color{1, 1, 1, 0.8f}));
}

std::string tmpPng(const std::string& name) { return (std::filesystem::temp_directory_path() / name).string(); }

TEST(PainterArt, GlossyBubblesKeepTheirColourAtTheSamplePoint) {
  const char* colours[] = {"#2E86FF", "#33C24A", "#FF3B55", "#A64DFF", "#FFD21F", "#FF7A1A"};
  Image sheet(480, 320, Color::hex("#BFE6FF"));
  Painter sp(sheet);
  for (int i = 0; i < 6; ++i) {
    Color base = Color::hex(colours[i]);
    glossyBubble(sp, {80.f + float(i % 3) * 160.f, 80.f + float(i / 3) * 160.f}, 64.f, base);

    Image one(64, 64);
    Painter p(one);
    glossyBubble(p, {32, 31}, 29, base);
    // The aim dots take their colour from (0.6, 0.6).
    EXPECT_TRUE(test::colorNear(one.sample(0.6f, 0.6f), base, 0.06f)) << colours[i];
    EXPECT_EQ(one.at(1, 1).a, 0);                       // outside the ball
    EXPECT_GT(one.at(20, 16).r + one.at(20, 16).g + one.at(20, 16).b,
              Rgba8::from(base).r + Rgba8::from(base).g + Rgba8::from(base).b);  // highlight is lighter
    if (i == 0) {
      EXPECT_TRUE(one.savePng(tmpPng("popvale_bubble_blue.png")));
    }
  }
  EXPECT_TRUE(sheet.savePng(tmpPng("popvale_bubbles.png")));
}

TEST(PainterArt, PanelAndButton) {
  Image img(400, 300, Color::hex("#7CC8F0"));
  Painter p(img);
  Path panel = Path().addRoundedRect({30, 30, 340, 240}, 36);
  p.shadow(panel, Color{0, 0, 0, 0.3f}, {0, 8}, 14);
  p.fill(panel, Paint::solid(Color::hex("#FFF4DC")));
  p.stroke(Path().addRoundedRect({33, 33, 334, 234}, 33), 6, Paint::solid(Color::hex("#8A5A2B")));
  Path button = Path().addRoundedRect({110, 180, 180, 64}, 32);
  p.shadow(button, Color{0, 0, 0, 0.35f}, {0, 5}, 6);
  p.fill(button, Paint::linear({0, 180}, {0, 244}, Color::hex("#6EDB7B"), Color::hex("#2FA040")));
  p.setClip(button);
  p.fill(Path().addRoundedRect({118, 184, 164, 26}, 13), Paint::solid(Color{1, 1, 1, 0.25f}));
  p.clearClip();
  p.stroke(button, 3, Paint::solid(Color::hex("#1E7A2E")));
  Path star;
  star.addStar({200, 100}, 44, 20, 5);
  p.fill(star, Paint::radial({190, 88}, 50, {{0, Color::hex("#FFF6A0")}, {1, Color::hex("#FFC21F")}}));
  p.stroke(star, 4, Paint::solid(Color::hex("#B87A00")));

  EXPECT_TRUE(test::rgbaNear(img.at(60, 100), Rgba8::from(Color::hex("#FFF4DC")), 1));
  EXPECT_TRUE(test::rgbaNear(img.at(31, 150), Rgba8::from(Color::hex("#8A5A2B")), 8));
  EXPECT_GT(img.at(200, 230).g, img.at(200, 230).r);  // green button
  EXPECT_GT(img.at(200, 100).r, 240);                   // star body
  EXPECT_TRUE(img.savePng(tmpPng("popvale_panel.png")));
}

}  // namespace
}  // namespace pv
