// Pictures of the level screen with its lamps and boosts as the player sees them, rendered through the
// engine's own sprite, particle and widget passes, offscreen at 1080×1920 (kept in the temporary
// folder as popvale_lamps_scene.png and popvale_boost_shop.png): the charge shows as liquid rising
// from the jar's bottom, a full lamp glows in its colour, and the lightning reaches the catapult.
#include <filesystem>

#include "art/art_kit.h"

#include "engine/components/scene_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_rect.h"
#include "lamp_fixture.h"

using namespace pv;

namespace lamptest {
namespace {

constexpr PixelSize kLampShot{1080, 1920};

Image renderLampScene(Scene& s) {
  auto off = OffscreenRenderer::create(kLampShot);
  if (!off) return Image(kLampShot.w, kLampShot.h);
  SceneRenderer sr;
  sr.addPass([](Scene& sc, Renderer& r, const OrthoCamera& cam) { SceneRenderer::drawParticles(sc, r, cam); });
  sr.addPass([](Scene& sc, Renderer& r, const OrthoCamera&) { drawUI(sc, r, r.outputSize()); });
  sr.draw(s, *off);
  off->endFrame();
  return off->readPixels();
}

/// Pixels of `box` whose colour moved towards `tint` by more than a clear step between two pictures.
int pixelsTurnedTowards(const Image& before, const Image& after, const Rect& box, Color tint) {
  int n = 0;
  for (int y = int(box.y); y < int(box.y + box.h); ++y)
    for (int x = int(box.x); x < int(box.x + box.w); ++x) {
      if (x < 0 || y < 0 || x >= after.width() || y >= after.height()) continue;
      const Color a = before.at(x, y).color(), b = after.at(x, y).color();
      const float towards = (b.r - a.r) * (tint.r - a.r) + (b.g - a.g) * (tint.g - a.g) + (b.b - a.b) * (tint.b - a.b);
      if (towards > 0.04f) ++n;
    }
  return n;
}

Rect lampScreenRect(Scene& s, const char* path) { return s.findAny(path)->getComponent<UIRect>()->screenRect(kLampShot); }

std::string lampShotPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

TEST_F(LampFixture, PictureChargeRisesGlowShowsAndLightningReachesTheCatapult) {
  engine->setScreenSize({1080.f, 1920.f});
  ASSERT_TRUE(playLampLevel());
  const Image before = renderLampScene(scene());

  destroyed(popvale::kLampColorWater, 8);   // a bit over half full
  destroyed(popvale::kLampColorFire, 15);   // full
  destroyed(popvale::kLampColorTriple, 15);
  ASSERT_TRUE(click("LampTriple"));         // its lightning on the way to the catapult
  seconds(0.3);
  const Image img = renderLampScene(scene());
  img.savePng(lampShotPath("popvale_lamps_scene.png"));

  // Water: blue in the lower half of the inside, the upper third untouched.
  const Rect inside = lampScreenRect(scene(), "LampWater/Fill");
  const Color blue = art::paletteColor(popvale::kLampColorWater);
  const Rect lower{inside.x, inside.y + inside.h * 0.6f, inside.w, inside.h * 0.35f};
  const Rect upper{inside.x, inside.y + inside.h * 0.05f, inside.w, inside.h * 0.3f};
  EXPECT_GT(pixelsTurnedTowards(before, img, lower, blue), int(lower.w * lower.h * 0.3f));
  EXPECT_LT(pixelsTurnedTowards(before, img, upper, blue), int(upper.w * upper.h * 0.05f));

  // Fire: the glow reddens the backdrop beside the jar.
  const Rect jar = lampScreenRect(scene(), "LampFire");
  const Rect beside{jar.x - 40.f, jar.y + jar.h * 0.3f, 35.f, jar.h * 0.4f};
  EXPECT_GT(pixelsTurnedTowards(before, img, beside, art::paletteColor(popvale::kLampColorFire)), int(beside.w * beside.h * 0.5f));

  // The lightning: its sparks are between the lamp and the catapult, or arriving there.
  const Vec2 cat = Camera::main(scene())->view({1080.f, 1920.f}).worldToScreen(catapult());
  const Rect around{cat.x - 160.f, cat.y - 200.f, 320.f, 260.f};
  const Color violet = art::paletteColor(popvale::kLampColorTriple);
  EXPECT_GT(pixelsTurnedTowards(before, img, around, art::lighten(violet, 0.6f)), 150);
}

TEST_F(LampFixture, PictureBoostShop) {
  engine->setScreenSize({1080.f, 1920.f});
  ASSERT_TRUE(playLampLevel());
  ASSERT_TRUE(click("ColorBallBoost"));
  seconds(0.5);  // the panel has popped in
  const Image img = renderLampScene(scene());
  img.savePng(lampShotPath("popvale_boost_shop.png"));
  // The panel's cream face fills the middle of the screen.
  const Rect face = lampScreenRect(scene(), "MenuBoostShop/Panel/Face");
  int cream = 0, total = 0;
  for (int y = int(face.y) + 20; y < int(face.y + face.h) - 20; y += 4)
    for (int x = int(face.x) + 20; x < int(face.x + face.w) - 20; x += 4, ++total) {
      const Rgba8& p = img.at(x, y);
      cream += p.r > 240 && p.g > 230 && p.b > 200;
    }
  EXPECT_GT(cream, total / 3);
  EXPECT_EQ(shop().price->text, "1,200");
}

}  // namespace
}  // namespace lamptest
