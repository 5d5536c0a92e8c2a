#include "engine/render/ortho_camera.h"

#include <gtest/gtest.h>

namespace pv {
namespace {

TEST(OrthoCamera, ConversionsTable) {
  struct Case {
    Vec2 center;
    float size;
    PixelSize out;
    Vec2 world, screen;
  } cases[] = {
      {{0, 0}, 5, {1080, 1920}, {0, 0}, {540, 960}},             // centre of the output
      {{0, 0}, 5, {1080, 1920}, {0, 5}, {540, 0}},               // top edge is orthoSize up
      {{0, 0}, 5, {1080, 1920}, {-2.8125f, -5}, {0, 1920}},      // bottom-left corner (192 px per unit)
      {{3, -2}, 5, {1080, 1920}, {4, -1}, {732, 768}},           // camera moved: y up in world, down on screen
      {{0, 0}, 9.6f, {540, 960}, {1, 1}, {320, 430}},            // 50 px per unit in a 540×960 window
      {{10, 10}, 2.5f, {200, 100}, {10, 10}, {100, 50}},         // landscape output
  };
  for (const auto& c : cases) {
    OrthoCamera cam{c.center, c.size, c.out};
    Vec2 s = cam.worldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.world.x << "," << c.world.y;
    Vec2 w = cam.screenToWorld(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
  }
}

TEST(OrthoCamera, VisibleRectAndDegenerateCameras) {
  OrthoCamera cam{{1, 2}, 5, {1080, 1920}};
  Rect v = cam.visibleWorldRect();
  EXPECT_NEAR(v.x, 1 - 2.8125f, 1e-5f);
  EXPECT_NEAR(v.y, -3, 1e-5f);
  EXPECT_NEAR(v.w, 5.625f, 1e-5f);
  EXPECT_NEAR(v.h, 10, 1e-5f);
  Rect s = cam.worldRectToScreen(v);
  EXPECT_NEAR(s.x, 0, 1e-3f);
  EXPECT_NEAR(s.y, 0, 1e-3f);
  EXPECT_NEAR(s.w, 1080, 1e-2f);
  EXPECT_NEAR(s.h, 1920, 1e-2f);

  OrthoCamera flat{{1, 2}, 0, {1080, 1920}};
  EXPECT_EQ(flat.pixelsPerUnit(), 0.f);
  EXPECT_EQ(flat.screenToWorld({10, 10}), (Vec2{1, 2}));  // no division by zero
  EXPECT_EQ(flat.visibleWorldRect().w, 0.f);
}

}  // namespace
}  // namespace pv
