// The map's layout and its painted land: markers along the road and clear of water and scenery,
// one bridge per river, zones that follow the level themes, and pieces of land that line up.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "art/level_theme.h"
#include "map/art/map_land_art.h"
#include "map/map_layout.h"

namespace {
using namespace pv;

TEST(MapLayout, MarkersClimbTheRoadInsideThePortraitScreen) {
  MapLayout layout(100);
  ASSERT_EQ(layout.levelCount(), 100);
  const float halfScreen = 5.4f, edgeMargin = 0.4f, markerHalf = 0.63f;
  for (int n = 1; n <= 100; ++n) {
    SCOPED_TRACE(n);
    Vec2 m = layout.markerPosition(n);
    EXPECT_LE(std::fabs(m.x) + markerHalf, halfScreen - edgeMargin);
    if (n > 1) {
      EXPECT_GE(m.y - layout.markerPosition(n - 1).y, MapLayout::kSpacing - 1e-4f);
    }
    EXPECT_LT(layout.distanceToRoad(m), 1e-3f);  // the road runs through every marker
    EXPECT_FALSE(layout.nearWater(m, MapLayout::kMarkerRadius));
    EXPECT_EQ(layout.zoneAt(m.y), art::levelTheme(n));
  }
  EXPECT_GT(layout.top(), layout.markerPosition(100).y + 3.f);
  // Numbers outside the list are clamped rather than read out of bounds.
  EXPECT_EQ(layout.markerPosition(0), layout.markerPosition(1));
  EXPECT_EQ(layout.markerPosition(101), layout.markerPosition(100));
}

TEST(MapLayout, EveryRiverHasABridgeWhereTheRoadCrossesIt) {
  MapLayout layout(100);
  ASSERT_EQ(layout.rivers().size(), 4u);  // one per zone, except the beach with its sea
  ASSERT_EQ(layout.bridges().size(), layout.rivers().size());
  for (size_t i = 0; i < layout.rivers().size(); ++i) {
    const MapRiver& r = layout.rivers()[i];
    const MapBridge& b = layout.bridges()[i];
    EXPECT_LT(layout.distanceToRoad(b.centre), 0.01f);
    EXPECT_NEAR(b.centre.y, r.centreAt(b.centre.x), 0.01f);
    EXPECT_GT(b.length, 2.f * r.halfWidth);
    EXPECT_EQ(b.frozen, r.frozen);
  }
  EXPECT_TRUE(layout.rivers()[2].frozen);  // the snow zone's river is ice
}

TEST(MapLayout, SceneryStandsClearOfTheRoadAndTheMarkers) {
  MapLayout layout(100);
  int castles = 0;
  ASSERT_GT(layout.decor().size(), 500u);
  for (const MapDecor& d : layout.decor()) {
    if (d.kind == MapDecorKind::Castle) {
      ++castles;
      EXPECT_LT(Vec2::distance(d.foot, layout.roadEnd()), 0.5f);
      EXPECT_LT(d.foot.y + d.size, layout.top());  // all of it on the map
      continue;
    }
    EXPECT_GT(layout.distanceToRoad(d.foot), MapLayout::kRoadHalfWidth + 0.1f);
    EXPECT_FALSE(layout.nearWater(d.foot, 0.f));
    for (int n = 1; n <= 100; ++n) ASSERT_GT(Vec2::distance(d.foot, layout.markerPosition(n)), 0.9f);
  }
  EXPECT_EQ(castles, 1);
  // Painted far to near.
  for (size_t i = 1; i < layout.decor().size(); ++i) ASSERT_GE(layout.decor()[i - 1].foot.y, layout.decor()[i].foot.y);
}

TEST(MapLayout, TinyAndEmptyMapsStillHaveLand) {
  for (int count : {-3, 0, 1, 2}) {
    SCOPED_TRACE(count);
    MapLayout layout(count);
    EXPECT_EQ(layout.levelCount(), std::max(count, 0));
    EXPECT_GT(layout.top(), MapLayout::kFirstMarkerY);
    EXPECT_GE(layout.road().size(), 2u);
    EXPECT_TRUE(layout.rivers().empty());
    Image img = mapart::paintLand(layout, 0.f, 4.f, 10.f);
    EXPECT_EQ(img.width(), 140);
    EXPECT_EQ(img.height(), 40);
  }
}

/// Mean and largest difference of one channel between two images of equal size.
struct Diff {
  double mean = 0;
  int max = 0;
};
Diff compareRows(const Image& a, int ay, const Image& b, int by, int rows) {
  Diff d;
  long long sum = 0, n = 0;
  for (int r = 0; r < rows; ++r)
    for (int x = 0; x < a.width(); ++x) {
      const Rgba8 p = a.at(x, ay + r), q = b.at(x, by + r);
      for (int v : {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) {
        sum += v;
        ++n;
        d.max = std::max(d.max, v);
      }
    }
  d.mean = n ? double(sum) / double(n) : 0.0;
  return d;
}

TEST(MapLandArt, PiecesLineUpWithTheLandPaintedWhole) {
  MapLayout layout(100);
  const float ppu = 20.f;  // small pictures keep the test quick; the geometry is the same
  // A river and bridge in the meadow, the sea's end at the beach, and the snow zone's blend.
  for (float y0 : {14.f, 76.f, 118.f}) {
    SCOPED_TRACE(y0);
    const float h = 6.f;
    Image whole = mapart::paintLand(layout, y0, y0 + 2.f * h, ppu);
    Image upper = mapart::paintLand(layout, y0 + h, y0 + 2.f * h, ppu);
    Image lower = mapart::paintLand(layout, y0, y0 + h, ppu);
    const int rows = int(h * ppu);
    ASSERT_EQ(whole.height(), 2 * rows);
    Diff du = compareRows(upper, 0, whole, 0, rows), dl = compareRows(lower, 0, whole, rows, rows);
    EXPECT_LT(du.mean, 0.5) << "upper";
    EXPECT_LT(dl.mean, 0.5) << "lower";
    EXPECT_LE(du.max, 12) << "upper";
    EXPECT_LE(dl.max, 12) << "lower";
  }
}

TEST(MapLandArt, EachZoneHasItsOwnGround) {
  MapLayout layout(100);
  // The right half of the map, away from the beach's sea.
  auto average = [&](int level) {
    float y = layout.markerPosition(level).y;
    Image img = mapart::paintLand(layout, y - 2.f, y + 2.f, 10.f);
    double r = 0, g = 0, b = 0;
    for (int yy = 0; yy < img.height(); ++yy)
      for (int x = img.width() / 2; x < img.width(); ++x) r += img.at(x, yy).r, g += img.at(x, yy).g, b += img.at(x, yy).b;
    double n = double(img.width() - img.width() / 2) * img.height() * 255.0;
    return Color{float(r / n), float(g / n), float(b / n), 1.f};
  };
  Color meadow = average(10), beach = average(32), forest = average(50), snow = average(70), town = average(90);
  EXPECT_GT(meadow.g, meadow.r + 0.1f);
  EXPECT_GT(beach.r, beach.b + 0.15f);  // sand
  EXPECT_GT(forest.g, forest.r + 0.1f);
  EXPECT_LT(forest.g, meadow.g);        // the forest is darker
  EXPECT_GT(snow.b, 0.8f);
  EXPECT_GT(snow.r, 0.75f);
  EXPECT_LT(town.g, meadow.g);          // the evening town is dimmer
}

TEST(MapLandArt, SheetForALook) {
  // POPVALE_MAP_SHEET=/tmp/map writes the land of a 100-level map as /tmp/map-<piece>.png.
  const char* out = std::getenv("POPVALE_MAP_SHEET");
  if (!out) GTEST_SKIP() << "set POPVALE_MAP_SHEET to write the pictures";
  MapLayout layout(100);
  for (int i = 0; float(i) * 9.6f < layout.top(); ++i) {
    auto t0 = std::chrono::steady_clock::now();
    Image img = mapart::paintLand(layout, float(i) * 9.6f, float(i + 1) * 9.6f);
    std::printf("piece %d painted in %.1f ms\n", i,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    ASSERT_TRUE(img.savePng(std::string(out) + "-" + std::to_string(i) + ".png"));
  }
}

}  // namespace
