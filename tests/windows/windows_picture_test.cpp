// Pictures of the level-complete window after a three-star win and of the first tutorial page
// (/tmp/popvale_menu_complete.png, /tmp/popvale_tutorial.png), drawn through the engine's sprite,
// particle and widget passes offscreen at 1080×1920. The checks make sure the cream card and the
// gold stars really reach the screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/components/scene_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/ui/ui_draw.h"
#include "windows_fixture.h"

using namespace pv;
using wintest::WindowsFixture;

namespace {

Image windowsRender(Scene& s, PixelSize size) {
  auto off = OffscreenRenderer::create(size);
  if (!off) return Image(size.w, size.h);
  SceneRenderer sr;
  sr.addPass([](Scene& sc, Renderer& r, const OrthoCamera& cam) { SceneRenderer::drawParticles(sc, r, cam); });
  sr.addPass([](Scene& sc, Renderer& r, const OrthoCamera&) { drawUI(sc, r, r.outputSize()); });
  sr.draw(s, *off);
  off->endFrame();
  return off->readPixels();
}

int windowsCount(const Image& img, bool (*pred)(const Rgba8&)) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (pred(img.at(x, y))) ++n;
  return n;
}
bool windowsCream(const Rgba8& p) { return p.r > 245 && p.g > 235 && p.b > 210 && p.b < 240; }
bool windowsGold(const Rgba8& p) { return p.r > 230 && p.g > 170 && p.g < 230 && p.b < 90; }

using WindowsPicture = WindowsFixture;

TEST_F(WindowsPicture, ThreeStarWinAndFirstTutorialPage) {
  engine->setScreenSize({1080.f, 1920.f});
  ASSERT_TRUE(playLevel(quietLevel(), 9));
  const Image plain = windowsRender(scene(), {1080, 1920});
  ASSERT_TRUE(winLevel(3, 5230));
  ASSERT_TRUE(runUntil([this] { return complete().paid(); }, 20.0));
  seconds(1.0);
  Image win = windowsRender(scene(), {1080, 1920});
  win.savePng((std::filesystem::temp_directory_path() / "popvale_menu_complete.png").string());
  EXPECT_GT(windowsCount(win, windowsCream), 100000) << "the cream card";
  EXPECT_GT(windowsCount(win, windowsGold), 8000) << "three gold stars";
  // Around the card the level is dimmed.
  const Rgba8 a = plain.at(40, 1300), b = win.at(40, 1300);
  EXPECT_LT(int(b.r) + b.g + b.b, int(a.r) + a.g + a.b - 60) << int(a.r) << "," << int(a.g) << " vs " << int(b.r) << "," << int(b.g);

  engine->loadScene("map");
  frames(1);
  ASSERT_TRUE(playLevel(quietLevel(), 1));
  frames(30);
  ASSERT_TRUE(obj("Tutorial")->activeSelf());
  Image tut = windowsRender(scene(), {1080, 1920});
  tut.savePng((std::filesystem::temp_directory_path() / "popvale_tutorial.png").string());
  EXPECT_GT(windowsCount(tut, windowsCream), 100000);
}

}  // namespace
