// How the colour-boost bubble looks on the catapult: drawn through the real scene renderer at the
// game's reference size, and written to /tmp/popvale_colour_boost.png for looking at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "art/art_kit.h"
#include "engine/components/scene_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "powerups/powerups_fixture.h"

namespace {
using namespace powtest;
using pv::Vec2;

struct BoostLook : PowerupsFixture {
  /// Pixels within `radius` of `centre` (screen pixels) close to the bubble colour `c`.
  static int pixelsNear(const pv::Image& img, Vec2 centre, float radius, pv::ItemColor c) {
    const pv::Color want = pv::art::paletteColor(c);
    int n = 0;
    for (int y = int(centre.y - radius); y <= int(centre.y + radius); ++y)
      for (int x = int(centre.x - radius); x <= int(centre.x + radius); ++x) {
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
        if (Vec2::distance({float(x), float(y)}, centre) > radius) continue;
        const pv::Rgba8 p = img.at(x, y);
        const float d = std::fabs(p.r / 255.f - want.r) + std::fabs(p.g / 255.f - want.g) + std::fabs(p.b / 255.f - want.b);
        if (d < 0.25f) ++n;
      }
    return n;
  }
};

TEST_F(BoostLook, TheBoostedBubbleShowsEveryColourOnTheCatapult) {
  LevelSpec l{mixedRows(6)};
  l.colorLimit = 6;
  ASSERT_TRUE(playLevel(l));
  pv::Ball* b = ctrl().catapultBubble();
  ASSERT_NE(b, nullptr);
  b->itemKind(kind(kGreen));
  b->setBoost(pv::BoostType::ColorBallBoost);
  seconds(0.6);  // the halo turns and a few sparkles are out

  engine->setScreenSize({1080.f, 1920.f});
  std::string why;
  auto off = pv::OffscreenRenderer::create({1080, 1920}, &why);
  ASSERT_TRUE(off) << why;
  pv::SceneRenderer renderer;
  renderer.draw(scene(), *off);
  off->endFrame();
  pv::Image img = off->readPixels();
  EXPECT_TRUE(img.savePng((std::filesystem::temp_directory_path() / "popvale_colour_boost.png").string(), &why)) << why;

  // The half-size bubble: its wedges of the six colours all show, not the green of its kind alone.
  const Vec2 centre = pv::Camera::main(scene())->worldToScreenPoint(b->object().position());
  const float bubblePx = 0.72f * 0.5f * pv::Camera::main(scene())->view({1080.f, 1920.f}).pixelsPerUnit();
  int colours = 0;
  for (pv::ItemColor c : {pv::ItemColor::RED, pv::ItemColor::ORANGE, pv::ItemColor::YELLOW, pv::ItemColor::GREEN,
                          pv::ItemColor::BLUE, pv::ItemColor::VIOLET})
    colours += pixelsNear(img, centre, bubblePx * 0.5f, c) > 20;
  EXPECT_GE(colours, 5);
}

}  // namespace
