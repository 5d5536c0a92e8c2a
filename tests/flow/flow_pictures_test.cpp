// Pictures of the placeholder scenes and of the out-of-moves offer (/tmp/popvale_flow_*.png), drawn
// offscreen at 1080×1920 through the engine's sprite and widget passes, and the layout of the map's
// top bar. The checks make sure the painted places, the title and the way back really reach the
// screen, and that no two pieces of the bar sit on each other.
#include <filesystem>
#include <set>

#include "engine/components/scene_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_rect.h"
#include "flow_fixture.h"
#include "level/level_record.h"

namespace flowtest {
namespace {

pv::Image flowRender(pv::Scene& s) {
  auto off = pv::OffscreenRenderer::create({1080, 1920});
  if (!off) return pv::Image(1080, 1920);
  pv::SceneRenderer sr;
  sr.addPass(
      [](pv::Scene& sc, pv::Renderer& r, const pv::OrthoCamera& cam) { pv::SceneRenderer::drawParticles(sc, r, cam); });
  sr.addPass([](pv::Scene& sc, pv::Renderer& r, const pv::OrthoCamera&) { pv::drawUI(sc, r, r.outputSize()); });
  sr.draw(s, *off);
  off->endFrame();
  return off->readPixels();
}

/// Distinct colours (to 4 bits a channel) in a band of rows: a painted place has many, a flat fill few.
size_t flowColours(const pv::Image& img, int y0, int y1) {
  std::set<int> seen;
  for (int y = y0; y < y1; y += 3)
    for (int x = 0; x < img.width(); x += 3) {
      const auto& p = img.at(x, y);
      seen.insert((p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4));
    }
  return seen.size();
}

int flowCount(const pv::Image& img, pv::Rect r, bool (*pred)(const pv::Rgba8&)) {
  int n = 0;
  for (int y = int(r.y); y < int(r.y + r.h); ++y)
    for (int x = int(r.x); x < int(r.x + r.w); ++x)
      if (pred(img.at(x, y))) ++n;
  return n;
}
bool flowWhite(const pv::Rgba8& p) { return p.r > 245 && p.g > 245 && p.b > 245; }
bool flowGreen(const pv::Rgba8& p) { return p.g > 170 && p.r < 110 && p.b < 120; }
bool flowOrange(const pv::Rgba8& p) { return p.r > 220 && p.g > 120 && p.g < 160 && p.b < 70; }

bool flowOverlap(pv::Rect a, pv::Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(FlowFixture, PlaceholderScenesShowTheirPlaceTitleAndWayBack) {
  engine->setScreenSize({1080.f, 1920.f});
  const std::pair<int, const char*> scenes[] = {{popvale::kSceneVillage, "village"},
                                                {popvale::kSceneDesign, "design"},
                                                {popvale::kSceneSteal, "steal"},
                                                {popvale::kSceneAttack, "attack"}};
  for (auto [index, file] : scenes) {
    SCOPED_TRACE(file);
    engine->loadScene(index);
    frames(40);  // the pop-ins have settled
    pv::Image img = flowRender(scene());
    img.savePng((std::filesystem::temp_directory_path() / (std::string("popvale_flow_") + file + ".png")).string());
    EXPECT_GT(flowColours(img, 1000, 1700), 60u) << "a painted place, not a flat fill";
    EXPECT_GT(flowCount(img, {100, 200, 880, 180}, flowWhite), 20000) << "the white title";
    EXPECT_GT(flowCount(img, {270, 1610, 540, 150}, flowGreen), 30000) << "the green way back";
  }
}

TEST_F(FlowFixture, OutOfMovesOfferShowsItsVideoButton) {
  engine->setScreenSize({1080.f, 1920.f});
  ASSERT_TRUE(playLevelOne());
  pv::LevelRecord::limitAmount(0.f);
  pv::LevelStateMachine::requestStatus(pv::LevelState::OutOfMoves);
  ASSERT_TRUE(runUntil([this] { return status() == pv::LevelState::PreFailed; }));
  frames(40);
  pv::Image img = flowRender(scene());
  img.savePng((std::filesystem::temp_directory_path() / "popvale_flow_prefailed.png").string());
  pv::Rect video =
      scene().findAny("PreFailedBanner/Panel/ShowRewardedAds")->getComponent<pv::UIRect>()->screenRect({1080, 1920});
  EXPECT_GT(flowCount(img, video, flowOrange), int(video.w * video.h * 0.4f)) << "the orange video button is drawn";
  // It stands clear of the moves badge and of the coin button.
  for (const char* other : {"MovesBadge", "PreFailedBanner/Panel/Play"}) {
    pv::Rect r = scene().findAny(other)->getComponent<pv::UIRect>()->screenRect({1080, 1920});
    EXPECT_FALSE(flowOverlap(video, r)) << other;
  }
}

TEST_F(FlowFixture, MapTopBarPiecesStandApart) {
  engine->setScreenSize({1080.f, 1920.f});
  load("map");
  frames(2);
  auto rectOf = [this](const char* path) {
    pv::SceneObject* o = scene().findAny(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->getComponent<pv::UIRect>()->screenRect({1080, 1920}) : pv::Rect{};
  };
  const std::pair<const char*, const char*> apart[] = {
      {"LifeTimer", "BuyLifeShop"},  // the "+" used to sit on "FULL"
      {"BuyLifeShop", "GemsPanel/Icon"},
      {"Gems", "BuyGems"},
      {"ShowBuildings", "ShowSettings"},
  };
  for (auto [a, b] : apart) EXPECT_FALSE(flowOverlap(rectOf(a), rectOf(b))) << a << " / " << b;
}

}  // namespace
}  // namespace flowtest
