/*
 * Draws small known scenes through the offscreen, window and null renderers and checks the pixels,
 * sizes and counters that come back. A frame runs from beginFrame through the draw calls to
 * endFrame; the offscreen tests read pixels after endFrame, the window test before it. Most scenes
 * use one asymmetric texture, so a wrong flip, turn or source rectangle shows up as a wrong
 * colour. Textures are handles that share pixels and may be drawn by several renderers, so some
 * tests depend on the order in which renderers and handles are released.
 */
#include <gtest/gtest.h>

#include "engine/render/null_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/text_cache.h"
#include "engine/render/window_renderer.h"
#include "render_test_util.h"

namespace pv {
namespace {

using test::rgba;
using test::rgbaNear;

// 40×20: left half red, right half blue; a 2-pixel green stripe along the top.
Texture halves() {
  Image img(40, 20);
  // The stripe test comes first, so rows 0 and 1 are green across both halves. With no symmetry in
  // x or y, each flip or quarter turn gives a different picture.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) img.at(x, y) = y < 2 ? rgba(0, 255, 0) : x < 20 ? rgba(255, 0, 0) : rgba(0, 0, 255);
  return Texture(std::move(img), "halves");
}

std::unique_ptr<OffscreenRenderer> offscreen(PixelSize size) {
  std::string err;
  auto r = OffscreenRenderer::create(size, &err);
  // EXPECT only records the failure and a null pointer is still returned, so callers need their
  // own ASSERT_TRUE before using it.
  EXPECT_TRUE(r) << err;
  return r;
}

// Renders, saves the frame as PNG, and reads the file back: the screenshot path end to end.
Image throughPng(Renderer& r, const test::TempDir& dir) {
  std::string err, path = dir.file("frame.png");
  Image frame = r.readPixels();
  EXPECT_TRUE(frame.savePng(path, &err)) << err;
  auto back = Image::load(path, &err);
  EXPECT_TRUE(back) << err;
  // A failed load gives an empty image instead of dereferencing nothing; the caller's width check
  // then stops the test before any pixel is read.
  return back ? *back : Image();
}

TEST(OffscreenRenderer, DrawsTexturesRectsAndLinesAtKnownPixels) {
  test::TempDir dir;
  auto r = offscreen({200, 120});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->outputSize(), (PixelSize{200, 120}));
  Texture tex = halves();
  Texture white(Image(8, 8, Color::white()));
  r->beginFrame(Color::hex("#000000"));
  r->drawTexture(tex, {0, 0, 40, 20});                                      // plain
  DrawParams tint;
  // The tint multiplies each channel: white with 0.5 green gives 128, expected below as (255, 128,
  // 0).
  tint.tint = Color{1, 0.5f, 0, 1};
  r->drawTexture(white, {50, 0, 8, 8}, tint);                               // colour tint
  DrawParams half;
  half.tint = Color{1, 1, 1, 0.5f};
  r->drawTexture(white, {60, 0, 8, 8}, half);                               // alpha tint
  DrawParams rot;
  // Positive angles turn clockwise on screen. The 40×20 box about (100, 50) then covers x 90..110
  // and y 30..70, and the stripe lands in columns 108 and 109, hence the probe at (109, 50).
  rot.angleDeg = 90;
  r->drawTexture(tex, {80, 40, 40, 20}, rot);                               // quarter turn about the centre (100, 50)
  DrawParams flip;
  flip.flipX = true;
  r->drawTexture(tex, {0, 30, 40, 20}, flip);
  DrawParams flipY;
  flipY.flipY = true;
  r->drawTexture(tex, {0, 60, 40, 20}, flipY);
  DrawParams part;
  // Starting at row 2 skips the green stripe, so any green in the result would mean the source
  // rectangle was ignored.
  part.src = Rect{20, 2, 20, 18};                                            // blue half only
  r->drawTexture(tex, {140, 0, 10, 10}, part);
  r->fillRect({160, 0, 10, 10}, Color{0, 1, 0, 1});
  r->fillRect({160, 0, 10, 10}, Color{1, 0, 0, 0.5f});                      // blended over green
  r->drawLine({0, 100}, {199, 100}, Color::white());
  // Five pixels wide and centred on the line, so row 108 is still covered; a one-pixel line would
  // leave it black.
  r->drawLine({0, 110}, {199, 110}, Color::white(), 5);
  r->drawTexture(Texture(), {0, 0, 200, 120});                              // empty: nothing
  r->endFrame();
  // Seven visible draws plus the empty texture: calls are counted even when they put nothing on
  // screen. The two lines are not counted as rects.
  EXPECT_EQ(r->stats().textures, 8);
  EXPECT_EQ(r->stats().rects, 2);

  Image f = throughPng(*r, dir);
  ASSERT_EQ(f.width(), 200);
  struct Case {
    int x, y;
    Rgba8 want;
    const char* what;
  } cases[] = {
      {5, 10, rgba(255, 0, 0), "left half"},
      {35, 10, rgba(0, 0, 255), "right half"},
      {10, 0, rgba(0, 255, 0), "top stripe"},
      {45, 10, rgba(0, 0, 0), "clear colour"},
      {54, 4, rgba(255, 128, 0), "tinted"},
      {64, 4, rgba(128, 128, 128), "half alpha over black"},
      {100, 40, rgba(255, 0, 0), "rotated: left half is now on top"},
      {100, 60, rgba(0, 0, 255), "rotated: right half is now below"},
      {109, 50, rgba(0, 255, 0), "rotated: top stripe is now on the right"},
      {5, 40, rgba(0, 0, 255), "flipX: blue on the left"},
      {35, 40, rgba(255, 0, 0), "flipX: red on the right"},
      {10, 79, rgba(0, 255, 0), "flipY: stripe at the bottom"},
      {10, 61, rgba(255, 0, 0), "flipY: body above it"},
      {145, 5, rgba(0, 0, 255), "source rectangle"},
      {165, 5, rgba(128, 127, 0), "blended rect"},
      {100, 100, rgba(255, 255, 255), "thin line"},
      {100, 108, rgba(255, 255, 255), "wide line"},
      {100, 104, rgba(0, 0, 0), "between the lines"},
  };
  // The tolerance of 3 absorbs rounding in blending and tinting, yet stays far below the gap
  // between the scene's colours.
  for (const auto& c : cases) EXPECT_TRUE(rgbaNear(f.at(c.x, c.y), c.want, 3)) << c.what;
}

TEST(OffscreenRenderer, PivotAndClip) {
  auto r = offscreen({100, 100});
  ASSERT_TRUE(r);
  Texture tex = halves();
  r->beginFrame(Color::black());
  DrawParams p;
  p.angleDeg = 180;
  p.pivot = Vec2{0, 0};  // about the destination's top-left corner
  // The box x 50..90, y 50..70 lands on x 10..50, y 30..50. Pixel (25, 40) comes from (75, 60),
  // which is column 25 of the texture and so blue.
  r->drawTexture(tex, {50, 50, 40, 20}, p);
  r->setClip({0, 0, 10, 100});
  r->fillRect({0, 80, 100, 20}, Color::white());
  r->clearClip();
  // A zero-sized clip must not be taken as no clip: the white fill would then cover (70, 60),
  // which is checked with tolerance 0.
  r->setClip({20, 20, 0, 0});  // empty clip hides everything
  r->fillRect({0, 0, 100, 100}, Color::white());
  r->endFrame();
  Image f = r->readPixels();
  EXPECT_TRUE(rgbaNear(f.at(45, 40), rgba(255, 0, 0), 3));  // half turn about (50, 50): the red half lies up-left
  EXPECT_TRUE(rgbaNear(f.at(25, 40), rgba(0, 0, 255), 3));
  EXPECT_TRUE(rgbaNear(f.at(70, 60), rgba(0, 0, 0), 0));
  EXPECT_EQ(f.at(5, 90), rgba(255, 255, 255));
  EXPECT_EQ(f.at(50, 90), rgba(0, 0, 0));

  // A new frame clears and drops the clip.
  r->beginFrame(Color::hex("#102030"));
  // The empty clip was never cleared, so this fill shows only if beginFrame dropped it; otherwise
  // the pixel would keep the clear colour.
  r->fillRect({0, 0, 100, 100}, Color::white());
  r->endFrame();
  EXPECT_EQ(r->readPixels().at(50, 50), rgba(255, 255, 255));
}

TEST(Texture, SharedBetweenRenderersAndOutlivesThem) {
  Texture tex = halves();
  // Copying makes a second handle to the same pixels, which is why setImage on one is seen through
  // the other below.
  Texture copy = tex;
  auto a = offscreen({50, 30});
  auto b = offscreen({50, 30});
  ASSERT_TRUE(a && b);
  for (Renderer* r : {static_cast<Renderer*>(a.get()), static_cast<Renderer*>(b.get())}) {
    r->beginFrame(Color::black());
    r->drawTexture(copy, {0, 0, 40, 20});
    r->endFrame();
    EXPECT_EQ(r->readPixels().at(5, 10), rgba(255, 0, 0));
  }
  a.reset();  // its GPU copy goes with it; the texture still works elsewhere

  // New pixels reach a renderer that already uploaded the old ones, through every handle.
  Image green(40, 20, Color::hex("#00FF00"));
  // Same size as before, so only the contents change; a renderer that kept its earlier upload
  // would still draw red here.
  tex.setImage(green);
  EXPECT_EQ(copy.image().at(5, 10), rgba(0, 255, 0));
  b->beginFrame(Color::black());
  b->drawTexture(copy, {0, 0, 40, 20});
  b->endFrame();
  EXPECT_EQ(b->readPixels().at(5, 10), rgba(0, 255, 0));

  // A resized image gets a texture of the new size.
  tex.setImage(Image(4, 4, Color::hex("#FFFF00")));
  b->beginFrame(Color::black());
  b->drawTexture(tex, {0, 0, 40, 20});
  b->endFrame();
  EXPECT_EQ(b->readPixels().at(30, 15), rgba(255, 255, 0));

  // CPU pixels stay readable for gameplay.
  EXPECT_EQ(tex.sample(0.5f, 0.5f), Color::hex("#FFFF00"));
  // The order is the point: both renderers are gone before the handles, so releasing a texture
  // must not touch a destroyed renderer. Resetting tex drops one handle only, and copy keeps the
  // pixels until the test ends.
  b.reset();
  tex = Texture();  // last handles released after the renderers: no double free (checked under ASan)
  EXPECT_FALSE(tex);
  EXPECT_TRUE(copy);
}

TEST(Texture, SmoothOrNearestScaling) {
  Image img(2, 1);
  img.at(0, 0) = rgba(255, 0, 0);
  img.at(1, 0) = rgba(0, 0, 255);
  Texture tex(img);
  auto r = offscreen({40, 10});
  ASSERT_TRUE(r);
  // Reuses one renderer and one texture, so the second call shows that setSmooth also affects a
  // texture that was already drawn.
  auto frame = [&] {
    r->beginFrame(Color::black());
    r->drawTexture(tex, {0, 0, 40, 10});
    r->endFrame();
    return r->readPixels();
  };
  // Texel centres land at x = 10 and x = 30. Pixel 19 has its centre at 19.5, about 47% of the way
  // to blue, so both channels are well above 60. With nearest scaling the colours switch sharply
  // between columns 19 and 20.
  Image smooth = frame();
  EXPECT_GT(smooth.at(19, 5).r, 60);  // filtered: the middle mixes both colours
  EXPECT_GT(smooth.at(19, 5).b, 60);
  tex.setSmooth(false);
  Image sharp = frame();
  EXPECT_EQ(sharp.at(19, 5), rgba(255, 0, 0));
  EXPECT_EQ(sharp.at(20, 5), rgba(0, 0, 255));
}

TEST(Texture, LoadFailuresGiveEmptyTextures) {
  std::string err;
  EXPECT_FALSE(Texture::load("/nonexistent/art.png", &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(Texture::loadSvg("/nonexistent/art.svg", 64, 0, &err));
  Texture none;
  EXPECT_EQ(none.width(), 0);
  EXPECT_EQ(none.sample(0.5f, 0.5f), Color::clear());
}

TEST(OffscreenRenderer, ResizeAndBadSizes) {
  std::string err;
  EXPECT_FALSE(OffscreenRenderer::create({0, 100}, &err));
  EXPECT_FALSE(err.empty());
  auto r = offscreen({20, 20});
  ASSERT_TRUE(r);
  Texture tex = halves();
  r->beginFrame(Color::black());
  r->drawTexture(tex, {0, 0, 20, 20});
  r->endFrame();
  ASSERT_TRUE(r->resize({64, 32}));
  EXPECT_EQ(r->outputSize(), (PixelSize{64, 32}));
  // A refused resize must leave the renderer usable at its old size, which the frame drawn
  // afterwards confirms.
  EXPECT_FALSE(r->resize({-1, 5}));
  EXPECT_EQ(r->outputSize(), (PixelSize{64, 32}));
  r->beginFrame(Color::black());
  r->drawTexture(tex, {0, 0, 40, 20});  // uploaded again for the new renderer
  r->endFrame();
  EXPECT_EQ(r->readPixels().at(5, 10), rgba(255, 0, 0));
}

TEST(OffscreenRenderer, DefaultIsPortraitReference) {
  auto r = OffscreenRenderer::create();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->outputSize(), (PixelSize{1080, 1920}));
  EXPECT_EQ(r->kind(), Renderer::Kind::Offscreen);
}

TEST(NullRenderer, CountsButDrawsNothing) {
  NullRenderer r({300, 200});
  r.beginFrame(Color::hex("#112233"));
  r.drawTexture(halves(), {0, 0, 10, 10});
  r.fillRect({0, 0, 5, 5}, Color::white());
  r.drawLine({0, 0}, {5, 5}, Color::white());
  // Nothing is laid out, so the returned rectangle has zero width, although the call is still
  // counted.
  Rect t = r.drawText("hello", {}, {10, 20, 100, 50});
  r.endFrame();
  EXPECT_EQ(r.stats().textures, 1);
  EXPECT_EQ(r.stats().rects, 1);
  EXPECT_EQ(r.stats().lines, 1);
  EXPECT_EQ(r.stats().texts, 1);
  EXPECT_EQ(t.w, 0.f);
  EXPECT_EQ(r.textCache().size(), 0u);  // no text was rendered
  // Reading back still gives an image of the full output size, filled with the clear colour.
  Image f = r.readPixels();
  EXPECT_EQ(f.width(), 300);
  EXPECT_EQ(f.at(150, 100), rgba(0x11, 0x22, 0x33));
}

TEST(WindowRenderer, DrawsReadsBackAndFollowsResize) {
  WindowOptions o;
  o.title = "render test";
  std::string err;
  auto w = WindowRenderer::create(o, &err);
  // Without a display the test is skipped with the reason, not failed, so the suite also runs on
  // headless machines.
  if (!w) GTEST_SKIP() << "no video driver here: " << err;
  EXPECT_EQ(w->kind(), Renderer::Kind::Window);
  EXPECT_EQ(w->windowSize(), (PixelSize{540, 960}));
  EXPECT_EQ(w->outputSize(), (PixelSize{540, 960}));
  Texture tex = halves();
  w->beginFrame(Color::hex("#204060"));
  w->drawTexture(tex, {100, 100, 40, 20});
  // Read before endFrame, because SDL treats the back buffer as invalid once a frame has been
  // presented.
  Image f = w->readPixels();
  w->endFrame();
  ASSERT_EQ(f.width(), 540);
  EXPECT_EQ(f.at(105, 110), rgba(255, 0, 0));
  EXPECT_EQ(f.at(300, 300), rgba(0x20, 0x40, 0x60));

  // The same texture drawn by an offscreen renderer in the same run (windowed run + screenshot).
  auto shot = offscreen({64, 64});
  ASSERT_TRUE(shot);
  shot->beginFrame(Color::black());
  shot->drawTexture(tex, {0, 0, 40, 20});
  shot->endFrame();
  EXPECT_EQ(shot->readPixels().at(30, 10), rgba(0, 0, 255));

  SDL_SetWindowSize(w->sdlWindow(), 300, 500);
  // Lets SDL handle the pending window events before the size is checked. The renderer gets no
  // resize call, so outputSize must follow the window by itself.
  SDL_PumpEvents();
  EXPECT_EQ(w->outputSize(), (PixelSize{300, 500}));
  w->beginFrame(Color::black());
  w->drawTexture(tex, {0, 0, 40, 20});
  Image g = w->readPixels();
  w->endFrame();
  EXPECT_EQ(g.width(), 300);
  EXPECT_EQ(g.at(30, 10), rgba(0, 0, 255));
  w->setTitle("renamed");
  EXPECT_STREQ(SDL_GetWindowTitle(w->sdlWindow()), "renamed");
}

TEST(WindowRenderer, SoftwareWhenFramebufferAccelerationIsOff) {
  // The hint has to be in place before the window renderer is created. It is reset straight after,
  // ahead of the skip, which returns from the test and would otherwise leave it set for later
  // tests.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  WindowOptions o;
  o.size = {200, 300};
  std::string err;
  auto w = WindowRenderer::create(o, &err);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  if (!w) GTEST_SKIP() << "no video driver here: " << err;
  EXPECT_TRUE(w->isSoftware());
  EXPECT_EQ(w->rendererName(), "software");
  EXPECT_EQ(w->outputSize(), (PixelSize{200, 300}));
}

}  // namespace
}  // namespace pv
