// Screen fitting: the per-ratio tables, the camera and house they move (also after a resize), the
// backdrop fitter, the level backdrop chooser, and the real level scene at every tuned phone shape.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "audio/log_capture.h"
#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/engine_fixture.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_rect.h"
#include "grid/grid_fixture.h"
#include "play/level_controller.h"
#include "ui/screen/background.h"
#include "ui/screen/camera_size.h"
#include "ui/screen/fit_backdrop_to_camera.h"
#include "ui/screen/screen_ratio.h"

namespace {

using std::nullopt;
using std::optional;

// The tuned phone shapes (1080 wide), their ratio and what each table does there.
struct RatioRow {
  float height;
  float r;
  optional<float> map, level, house;
};
const RatioRow kScreenRows[] = {
    {1920, 1.78f, 13.6f, nullopt, nullopt},
    {2138, 1.98f, 15.f, 7.8f, nullopt},
    {2340, 2.17f, 16.45f, 8.4f, -117.f},
    {2376, 2.2f, nullopt, nullopt, -130.f},  // just outside the 2.0–2.2 ranges
    {2400, 2.22f, nullopt, nullopt, -140.f},
};

TEST(ScreenRatio, TunedShapesGiveTheirRowsOfEveryTable) {
  for (const RatioRow& row : kScreenRows) {
    const float r = pv::screenRatio({1080.f, row.height});
    EXPECT_EQ(r, row.r) << row.height;
    EXPECT_EQ(pv::mapCameraSize(r), row.map) << r;
    EXPECT_EQ(pv::levelCameraSize(r), row.level) << r;
    EXPECT_EQ(pv::riddleHouseOffset(r), row.house) << r;
  }
}

TEST(ScreenRatio, RangeRowsAndTheirNeighbours) {
  struct Case {
    float r;
    optional<float> map, level, house;
  };
  const Case cases[] = {
      {2.0f, 15.f, 7.68f, -45.f},       // the map range starts at 2.0; the level has its own 2.0 row
      {2.06f, 15.7f, 8.f, -70.f},       // exact rows come before the ranges
      {2.1f, 15.f, 7.8f, nullopt},      // inside both ranges
      {2.19f, 15.f, 7.8f, nullopt},
      {2.16f, 16.45f, 7.8f, -117.f},
      {1.99f, nullopt, nullopt, nullopt},
      {1.5f, 11.46f, nullopt, 156.f},
      {0.f, nullopt, nullopt, nullopt},  // an empty screen
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pv::mapCameraSize(c.r), c.map) << c.r;
    EXPECT_EQ(pv::levelCameraSize(c.r), c.level) << c.r;
    EXPECT_EQ(pv::riddleHouseOffset(c.r), c.house) << c.r;
  }
  EXPECT_EQ(pv::screenRatio({0.f, 1920.f}), 0.f);
  EXPECT_EQ(pv::screenRatio({1440.f, 1080.f}), 0.75f);  // a landscape desktop window
}

TEST(BackgroundChooser, TwentyLevelsPerPicture) {
  struct Case {
    int level, index;
  };
  for (Case c : {Case{1, 0}, Case{20, 0}, Case{21, 1}, Case{40, 1}, Case{41, 2}, Case{61, 3}, Case{0, 0},
                 Case{-20, -1}})
    EXPECT_EQ(pv::Background::pictureIndex(c.level), c.index) << c.level;
}

struct ScreenSceneTest : pvtest::EngineFixture {
  pv::Camera* cam = nullptr;
  pv::UIRect* house = nullptr;

  /// Loads a scene named `name` with a camera of size 9 carrying a CameraSize (and a house widget).
  void loadFitted(const std::string& name, float minHalfWidth = 0.f) {
    loadScene(name, [&, minHalfWidth](pv::Scene& s) {
      auto& camObj = s.createObject("Main Camera");
      camObj.setTag("MainCamera");
      cam = &camObj.addComponent<pv::Camera>();
      cam->orthographicSize = 9.f;
      house = &pv::placeUI(pv::createUIObject(s, "House", nullptr), {0.5f, 0.5f}, {0.f, 25.f}, {300.f, 300.f});
      auto& fit = camObj.addComponent<pv::CameraSize>();
      fit.house = house;
      fit.minHalfWidth = minHalfWidth;
    });
  }
  void screen(float h) {
    engine->setScreenSize({1080.f, h});
  }
};

TEST_F(ScreenSceneTest, EachSceneKindUsesItsTableAndKeepsTheSceneValuesWithoutARow) {
  for (const RatioRow& row : kScreenRows) {
    screen(row.height);
    loadFitted("map");
    EXPECT_FLOAT_EQ(cam->orthographicSize, row.map.value_or(9.f)) << row.r;
    EXPECT_EQ(house->anchoredPosition, (pv::Vec2{0.f, 25.f}));
    loadFitted("game");
    EXPECT_FLOAT_EQ(cam->orthographicSize, row.level.value_or(9.f)) << row.r;
    loadFitted("riddle_3");
    EXPECT_FLOAT_EQ(cam->orthographicSize, 9.f);
    EXPECT_EQ(house->anchoredPosition, (row.house ? pv::Vec2{0.f, *row.house} : pv::Vec2{0.f, 25.f})) << row.r;
    loadFitted("menu");
    EXPECT_FLOAT_EQ(cam->orthographicSize, 9.f);
  }
}

TEST_F(ScreenSceneTest, AResizedWindowGetsTheRowOfItsNewShape) {
  pvtest::LogCapture logs;
  screen(2340);
  loadFitted("game");
  EXPECT_EQ(logs.count(pv::log::Level::Info, "aspect game =2.17"), 1);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 8.4f);
  screen(2138);
  engine->frame();
  EXPECT_FLOAT_EQ(cam->orthographicSize, 7.8f);
  screen(1920);  // no row: back to the scene's own size, not the last row's
  engine->frame();
  EXPECT_FLOAT_EQ(cam->orthographicSize, 9.f);

  loadFitted("riddle");
  screen(2400);
  engine->frame();
  EXPECT_EQ(house->anchoredPosition, (pv::Vec2{0.f, -140.f}));
  screen(1920);
  engine->frame();
  EXPECT_EQ(house->anchoredPosition, (pv::Vec2{0.f, 25.f}));
}

TEST_F(ScreenSceneTest, MinimumHalfWidthOnlyEverWidensTheView) {
  screen(2400);  // no row: the scene's 9 would show 9 / 2.22 = 4.05 each side
  loadFitted("game", 4.5f);
  EXPECT_NEAR(cam->orthographicSize, 4.5f * 2400.f / 1080.f, 1e-4f);
  screen(2340);  // the row's 8.4 shows 3.88 each side: widened to 3.9
  loadFitted("game", 3.9f);
  EXPECT_NEAR(cam->orthographicSize, 3.9f * 2340.f / 1080.f, 1e-4f);
  screen(1920);
  loadFitted("game", 3.9f);  // 9 already shows 5.06 each side
  EXPECT_FLOAT_EQ(cam->orthographicSize, 9.f);
}

struct FitterTest : pvtest::EngineFixture {
  pv::Camera* cam = nullptr;
  pv::SceneObject* picture = nullptr;
  void load(bool cover, pv::Vec2 scale, float perUnit) {
    loadScene("map", [&, cover, scale, perUnit](pv::Scene& s) {
      auto& camObj = s.createObject("Main Camera");
      camObj.setTag("MainCamera");
      camObj.setPosition({1.5f, -2.f});
      cam = &camObj.addComponent<pv::Camera>();
      cam->orthographicSize = 5.f;
      picture = &s.createObject("Workground");
      picture->setLocalScale(scale);
      auto& fit = picture->addComponent<pv::FitBackdropToCamera>();
      fit.cover = cover;
      fit.scalePerUnit = perUnit;
    });
  }
  static void expectScale(pv::Vec2 got, pv::Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
  }
};

TEST_F(FitterTest, LargestPictureOfItsOwnProportionsInsideTheView) {
  // Portrait 1080 × 1920 view of 10 units height: 5.625 × 10 world units.
  load(false, {4.f, 3.f}, 100.f);  // a wide picture: the view's width bounds it
  EXPECT_EQ(picture->position(), (pv::Vec2{1.5f, -2.f}));
  expectScale(picture->localScale(), {562.5f, 562.5f * 3.f / 4.f});
  load(false, {1.f, 4.f}, 100.f);  // a narrow one: the height bounds it
  expectScale(picture->localScale(), {250.f, 1000.f});
}

TEST_F(FitterTest, CoverFillsTheViewAndEveryChangeOfTheViewRefits) {
  load(true, {9.f, 16.f}, 1.f);
  expectScale(picture->localScale(), {5.625f, 10.f});
  engine->setScreenSize({1080.f, 2400.f});  // taller: the height bounds the cover
  engine->frame();
  expectScale(picture->localScale(), {10.f * 9.f / 16.f, 10.f});
  engine->setScreenSize({1920.f, 1080.f});  // landscape: the width does
  engine->frame();
  expectScale(picture->localScale(), {10.f * 1920.f / 1080.f, 10.f * 1920.f / 1080.f * 16.f / 9.f});
  cam->orthographicSize = 2.5f;
  cam->object().setPosition({0.f, 0.f});
  engine->frame();
  EXPECT_EQ(picture->position(), (pv::Vec2{0.f, 0.f}));
  expectScale(picture->localScale(), {5.f * 1920.f / 1080.f, 5.f * 1920.f / 1080.f * 16.f / 9.f});
}

TEST_F(FitterTest, AFlatPictureIsLeftAloneWithAWarning) {
  pvtest::LogCapture logs;
  load(false, {3.f, 0.f}, 100.f);
  EXPECT_EQ(picture->localScale(), (pv::Vec2{3.f, 0.f}));
  frames(3);
  EXPECT_EQ(logs.count(pv::log::Level::Warn, "Workground"), 1);
}

// The real level scene at every tuned shape: the camera has its row's size (widened where the row
// would cut the field), the eleven columns stay in view, and the backdrop covers the whole view.
struct LevelSceneFit : gridtest::GridFixture {
  void SetUp() override {
    GridFixture::SetUp();
    withLink = false;
    writeLevel(1, gridtest::levelText({{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}}));
  }
};

TEST_F(LevelSceneFit, TheFieldAndTheBackdropFitEveryTunedShape) {
  for (const RatioRow& row : kScreenRows) {
    engine->setScreenSize({1080.f, row.height});
    openLevel(1);
    frames(2);
    pv::Camera* cam = pv::Camera::main(scene());
    ASSERT_NE(cam, nullptr);
    const float aspect = row.height / 1080.f;
    const float want = std::max(row.level.value_or(popvale::gamelayout::kCameraSize), 3.875f * aspect);
    EXPECT_NEAR(cam->orthographicSize, want, 1e-4f) << row.r;
    if (row.level) {
      EXPECT_NEAR(cam->orthographicSize, *row.level, 0.01f) << "the tuned row stands at " << row.r;
    }

    const pv::Rect view = cam->view().visibleWorldRect();
    float left = 1e9f, right = -1e9f;
    for (pv::Ball* b : balls()) {
      auto* sprite = b->object().getComponent<pv::SpriteRenderer>();
      const float half = sprite->worldSize().x * 0.5f;
      left = std::min(left, b->object().position().x - half);
      right = std::max(right, b->object().position().x + half);
    }
    ASSERT_LT(left, right);
    EXPECT_GE(left, view.x - 1e-3f) << row.r;
    EXPECT_LE(right, view.x + view.w + 1e-3f) << row.r;

    pv::SceneObject* bg = scene().find("Background");
    const pv::Vec2 size = bg->getComponent<pv::SpriteRenderer>()->worldSize();
    const pv::Vec2 scale = bg->localScale();
    EXPECT_GE(size.x * scale.x, view.w) << row.r;
    EXPECT_GE(size.y * scale.y, view.h) << row.r;
    EXPECT_NEAR(bg->position().y, cam->object().position().y, 1e-4f);
  }
}

}  // namespace
