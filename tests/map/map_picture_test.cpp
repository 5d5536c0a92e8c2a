// The map as drawn: markers over the land in their colours, the counters over everything, and at a
// wide window the ground goes on beside the painted land.
#include "map/map_fixture.h"

#include "engine/components/scene_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_rect.h"

namespace maptest {
namespace {

pv::Image drawMap(pv::Scene& s, pv::PixelSize size) {
  auto off = pv::OffscreenRenderer::create(size);
  if (!off) return pv::Image();
  pv::SceneRenderer sr;
  sr.addPass([](pv::Scene& sc, pv::Renderer& r, const pv::OrthoCamera&) { pv::drawUI(sc, r, r.outputSize()); });
  sr.draw(s, *off);
  off->endFrame();
  return off->readPixels();
}

/// The colour at the centre of a marker's disc, a little below its number.
pv::Rgba8 discColour(const pv::Image& img, pv::Vec2 screen) { return img.at(int(screen.x), int(screen.y + 30.f)); }

using MapPicture = MapFixture;

TEST_F(MapPicture, MarkersShowTheirStateOverTheLand) {
  setStars(1, 3);
  openMap();
  seconds(2.0);
  pv::Image img = drawMap(scene(), {1080, 1920});
  ASSERT_FALSE(img.empty());
  pv::Rgba8 done = discColour(img, screenOfMarker(1)), current = discColour(img, screenOfMarker(2)),
            locked = discColour(img, screenOfMarker(3));
  EXPECT_GT(done.g, done.r + 60) << "completed: green";
  EXPECT_GT(current.r, current.b + 100) << "newest open: orange";
  EXPECT_GT(current.r, current.g);
  EXPECT_LT(std::abs(locked.r - locked.b), 40) << "locked: grey stone";
  EXPECT_LT(std::abs(locked.g - locked.b), 40);
  // The coins counter is drawn over the map: its cream pill at its place.
  pv::Rect pillRect = scene().find("GemsPanel")->getComponent<pv::UIRect>()->screenRect();
  pv::Rgba8 pill = img.at(int(pillRect.x + pillRect.w - 24.f), int(pillRect.y + pillRect.h * 0.5f));
  EXPECT_GT(pill.r, 230);
  EXPECT_GT(pill.g, 220);
}

TEST_F(MapPicture, AWideWindowShowsGroundBesideTheLand) {
  openMap();
  engine->setScreenSize({1920, 1080});
  engine->frame();
  pv::Image img = drawMap(scene(), {1920, 1080});
  ASSERT_FALSE(img.empty());
  // Far left, beyond the painted land: the camera's background is the meadow's green, not black.
  pv::Rgba8 edge = img.at(5, 540);
  EXPECT_GT(edge.g, edge.r + 30);
  EXPECT_GT(edge.g, 150);
}

}  // namespace
}  // namespace maptest
