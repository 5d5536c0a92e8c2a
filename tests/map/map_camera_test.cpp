// The map camera: where it opens, dragging, flinging and the wheel, and the two ends of the map.
#include "map/map_fixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "map/map_landscape.h"

namespace maptest {
namespace {

struct MapCameraTest : MapFixture {
  float y() { return camera().Y(); }
  /// Runs frames until the land painted in the background is in (bounded by real time).
  void waitForLand() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (map().landscape->busy() && std::chrono::steady_clock::now() < until) {
      engine->frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  /// The view's lower and upper world heights.
  std::pair<float, float> viewSpan() {
    pv::Rect r = pv::Camera::main(scene())->view().visibleWorldRect();
    return {r.y, r.y + r.h};
  }
};

TEST_F(MapCameraTest, OpensOnTheNewestOpenLevel) {
  for (int completed : {0, 4, 7, levels() - 1, levels()}) {
    SCOPED_TRACE(completed);
    prefs().deleteAll();
    complete(completed);
    openMap();
    int newest = std::min(completed + 1, levels());
    float want = std::clamp(marker(newest).object().position().y, camera().minY(), camera().maxY());
    EXPECT_NEAR(y(), want, 1e-4f);
    pv::Vec2 s = screenOfMarker(newest);
    EXPECT_GT(s.y, 200.f);  // below the counters
    EXPECT_LT(s.y, 1920.f - 150.f);
  }
  // The first and last levels sit near the ends, where the view stops.
  prefs().deleteAll();
  openMap();
  EXPECT_FLOAT_EQ(y(), camera().minY());
  complete(levels());
  openMap();
  EXPECT_FLOAT_EQ(y(), camera().maxY());
}

TEST_F(MapCameraTest, TheViewNeverLeavesTheMap) {
  openMap();
  const float top = map().layout->top();
  auto inside = [&] {
    auto [lo, hi] = viewSpan();
    return lo >= -1e-3f && hi <= top + 1e-3f;
  };
  ASSERT_TRUE(inside());
  // At the bottom: pushing the map further up (finger moving up) does not move it.
  press({540.f, 1200.f});
  for (int i = 1; i <= 10; ++i) move({540.f, 1200.f - 60.f * float(i)});
  release({540.f, 600.f});
  seconds(2.0);
  EXPECT_FLOAT_EQ(y(), camera().minY());
  EXPECT_TRUE(inside());
  // Wheel far up: it stops at the top.
  for (int i = 0; i < 5; ++i) {
    engine->input().wheel(10.f, {540.f, 960.f});
    engine->frame();
    EXPECT_TRUE(inside());
  }
  seconds(2.0);
  EXPECT_FLOAT_EQ(y(), camera().maxY());
  EXPECT_NEAR(viewSpan().second, top, 1e-3f);
  // A hard fling past the top stops there too, with the glide over.
  press({540.f, 400.f});
  for (int i = 1; i <= 4; ++i) move({540.f, 400.f + 150.f * float(i)});
  release({540.f, 1000.f});
  for (int i = 0; i < 120; ++i) {
    engine->frame();
    ASSERT_TRUE(inside());
  }
  EXPECT_FLOAT_EQ(y(), camera().maxY());
  EXPECT_TRUE(camera().settled());
}

TEST_F(MapCameraTest, TheMapFollowsTheFinger) {
  complete(4);
  openMap();
  const float y0 = y(), ppu = pixelsPerUnit();
  press({540.f, 900.f});
  move({540.f, 950.f});
  move({540.f, 1020.f});
  move({540.f, 1100.f});
  EXPECT_NEAR(y(), y0 + 200.f / ppu, 1e-4f);  // the finger went down: the map came down with it
  seconds(0.3);  // held still before letting go: no glide
  release({540.f, 1100.f});
  seconds(1.0);
  EXPECT_NEAR(y(), y0 + 200.f / ppu, 1e-4f);
  EXPECT_TRUE(camera().settled());
  // And back the other way.
  press({540.f, 1100.f});
  move({540.f, 1000.f});
  seconds(0.3);
  release({540.f, 1000.f});
  EXPECT_NEAR(y(), y0 + 100.f / ppu, 1e-4f);
}

TEST_F(MapCameraTest, AFlingGlidesOnAndComesToRest) {
  complete(4);
  openMap();
  const float y0 = y();
  press({540.f, 800.f});
  move({540.f, 860.f});
  move({540.f, 920.f});
  release({540.f, 920.f});
  const float atRelease = y();
  EXPECT_NEAR(atRelease, y0 + 120.f / pixelsPerUnit(), 1e-3f);
  EXPECT_FALSE(camera().settled());
  seconds(0.5);
  EXPECT_GT(y(), atRelease + 0.3f);
  seconds(5.0);
  EXPECT_TRUE(camera().settled());
  const float rest = y();
  seconds(1.0);
  EXPECT_EQ(y(), rest);
  EXPECT_LT(rest, camera().maxY());  // it slowed down by itself, not at the end of the map
}

TEST_F(MapCameraTest, EachWheelNotchScrollsOneStep) {
  complete(4);
  openMap();
  const float y0 = y(), step = camera().wheelStep;
  engine->input().wheel(1.f, {540.f, 960.f});
  seconds(1.0);
  EXPECT_NEAR(y(), y0 + step, 1e-4f);
  engine->input().wheel(-1.f, {540.f, 960.f});
  engine->frame();
  engine->input().wheel(-1.f, {540.f, 960.f});
  seconds(1.0);
  EXPECT_NEAR(y(), y0 - step, 1e-4f);
  EXPECT_TRUE(camera().settled());
  // Over a counter at the top the wheel belongs to the widget, not to the map.
  engine->input().wheel(1.f, {550.f, 87.f});
  seconds(1.0);
  EXPECT_NEAR(y(), y0 - step, 1e-4f);
}

TEST_F(MapCameraTest, APopupHoldsTheMapStill) {
  complete(4);
  openMap();
  const float y0 = y();
  pv::LevelMap::setIsClickEnabled(false);
  press({540.f, 900.f});
  move({540.f, 1100.f});
  release({540.f, 1100.f});
  engine->input().wheel(3.f, {540.f, 960.f});
  seconds(1.0);
  EXPECT_EQ(y(), y0);
  pv::LevelMap::setIsClickEnabled(true);
  engine->input().wheel(1.f, {540.f, 960.f});
  seconds(1.0);
  EXPECT_NEAR(y(), y0 + camera().wheelStep, 1e-4f);
}

TEST_F(MapCameraTest, TheMapIsIdleOnlyWhileNothingMoves) {
  openMap();
  EXPECT_FALSE(pv::LevelMap::isIdle(*engine));  // the pet's hop of welcome
  seconds(3.0);
  waitForLand();
  EXPECT_TRUE(pv::LevelMap::isIdle(*engine));
  press({540.f, 900.f});
  EXPECT_FALSE(pv::LevelMap::isIdle(*engine));
  move({540.f, 1000.f});
  move({540.f, 1100.f});
  release({540.f, 1100.f});
  EXPECT_FALSE(pv::LevelMap::isIdle(*engine));  // gliding
  seconds(5.0);
  waitForLand();
  EXPECT_TRUE(pv::LevelMap::isIdle(*engine));
  engine->loadScene("game");
  engine->frame();
  EXPECT_FALSE(pv::LevelMap::isIdle(*engine));
}

struct LongMap : MapCameraTest {
  int levels() const override { return 60; }
};

TEST_F(LongMap, OnlyTheLandNearTheViewIsPainted) {
  openMap();
  pv::MapLandscape& land = *map().landscape;
  const float h = land.pieceHeight;
  auto check = [&](const char* where) {
    SCOPED_TRACE(where);
    auto [lo, hi] = viewSpan();
    const float span = hi - lo;
    for (int i = 0; i < land.pieceCount(); ++i) {
      float y0 = float(i) * h, y1 = y0 + h;
      if (y1 > lo && y0 < hi) {
        EXPECT_TRUE(land.piecePainted(i)) << "piece " << i << " is in view";
      }
      if (y0 > hi + land.dropScreens * span || y1 < lo - land.dropScreens * span) {
        EXPECT_FALSE(land.piecePainted(i)) << "piece " << i << " is far away";
      }
    }
  };
  ASSERT_GE(land.pieceCount(), 12);
  check("bottom");
  waitForLand();
  EXPECT_TRUE(land.piecePainted(3));  // painted ahead, just beyond the view
  check("bottom, after painting ahead");
  camera().focusOn(camera().maxY());
  engine->frame();
  check("top, at once");
  waitForLand();
  check("top");
  EXPECT_FALSE(land.piecePainted(0));
}

}  // namespace
}  // namespace maptest
