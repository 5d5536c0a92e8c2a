#include <functional>

#include "engine/ui/ui_draw.h"
#include "ui_fixture.h"

using namespace pv;
using pvtest::rectNear;
using pvtest::UIFixture;

namespace layout_fx {

struct Output {
  PixelSize px;
  float scale;  // output pixels per reference pixel at match 0.5
  Vec2 canvas;  // canvas size in reference pixels
};
// Portrait at the reference size, at half of it, and a wide desktop window.
const Output kOutputs[] = {
    {{1080, 1920}, 1.f, {1080, 1920}},
    {{540, 960}, 0.5f, {1080, 1920}},
    {{1280, 720}, 2.f / 3.f, {1920, 1080}},
};

struct LayoutCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, pos, size;
  std::function<Rect(float W, float H)> want;  // reference pixels, y down from the canvas' top-left
};

const LayoutCase kCases[] = {
    {"stretch with 40 px margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-80, -80},
     [](float W, float H) { return Rect{40, 40, W - 80, H - 80}; }},
    {"top-right corner, 40 px in", {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {200, 100},
     [](float W, float) { return Rect{W - 240, 40, 200, 100}; }},
    {"bottom-left corner, 40 px in", {0, 0}, {0, 0}, {0, 0}, {40, 40}, {200, 100},
     [](float, float H) { return Rect{40, H - 140, 200, 100}; }},
    {"centre, moved right and down", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, -50}, {300, 200},
     [](float W, float H) { return Rect{W / 2 + 100 - 150, H / 2 + 50 - 100, 300, 200}; }},
    {"top bar stretched across", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 150},
     [](float W, float) { return Rect{0, 0, W, 150}; }},
    {"pivot at the top-left sits on the centre", {.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {100, 100},
     [](float W, float H) { return Rect{W / 2, H / 2, 100, 100}; }},
    {"bottom half, stretched, 20 px up", {0, 0}, {1, .5f}, {.5f, .5f}, {0, 20}, {0, 0},
     [](float W, float H) { return Rect{0, H / 2 - 20, W, H / 2}; }},
};

}  // namespace layout_fx
using namespace layout_fx;

TEST(CanvasScale, MatchBlendsWidthAndHeightInLogSpace) {
  Vec2 ref = Canvas::kReferenceResolution;
  EXPECT_FLOAT_EQ(Canvas::scaleFor({1080, 1920}, ref, 0.5f), 1.f);
  EXPECT_FLOAT_EQ(Canvas::scaleFor({540, 960}, ref, 0.f), 0.5f);
  EXPECT_FLOAT_EQ(Canvas::scaleFor({540, 960}, ref, 1.f), 0.5f);
  EXPECT_NEAR(Canvas::scaleFor({1280, 720}, ref, 0.f), 1280.f / 1080.f, 1e-5f);
  EXPECT_NEAR(Canvas::scaleFor({1280, 720}, ref, 1.f), 720.f / 1920.f, 1e-5f);
  EXPECT_NEAR(Canvas::scaleFor({1280, 720}, ref, 0.5f), 2.f / 3.f, 1e-5f);
  // A tall phone fitted by width keeps the full reference width.
  EXPECT_FLOAT_EQ(Canvas::scaleFor({1080, 2400}, ref, 0.f), 1.f);
  // Degenerate outputs and factors never give a zero, negative or NaN scale.
  EXPECT_EQ(Canvas::scaleFor({0, 0}, ref, 0.5f), 1.f);
  EXPECT_NEAR(Canvas::scaleFor({1080, 1920}, ref, std::nanf("")), 1.f, 1e-6f);
  EXPECT_NEAR(Canvas::scaleFor({540, 1920}, ref, 7.f), 1.f, 1e-6f);  // clamped to 1 = height
}

TEST_F(UIFixture, AnchorsPivotsAndOffsetsAtEveryOutputSize) {
  auto& cv = canvas();
  for (const Output& out : kOutputs) {
    EXPECT_NEAR(cv.sizeFor(out.px).x, out.canvas.x, 0.05f);
    EXPECT_NEAR(cv.sizeFor(out.px).y, out.canvas.y, 0.05f);
    for (const LayoutCase& c : kCases) {
      auto& r = createUIObject(scene(), c.what, &cv.object());
      r.anchorMin = c.anchorMin;
      r.anchorMax = c.anchorMax;
      r.pivot = c.pivot;
      r.anchoredPosition = c.pos;
      r.sizeDelta = c.size;
      Rect ref = c.want(out.canvas.x, out.canvas.y);
      Rect screen{ref.x * out.scale, ref.y * out.scale, ref.w * out.scale, ref.h * out.scale};
      EXPECT_TRUE(rectNear(r.screenRect(out.px), screen, 0.05f)) << c.what << " at " << out.px.w << "x" << out.px.h;
      EXPECT_TRUE(rectNear(r.geometry(out.px).layout, ref, 0.05f)) << c.what;
      scene().destroyImmediate(&r.object());
    }
  }
}

TEST_F(UIFixture, AWideWindowWidensTheCanvasInsteadOfCroppingIt) {
  auto& cv = canvas();
  auto& corner = createUIObject(scene(), "Coins", &cv.object());
  placeUI(corner, {1, 1}, {-40, -40}, {200, 100});
  // 1280×720 at match 0.5: 2/3 output pixels per reference pixel, a 1920×1080 canvas.
  EXPECT_TRUE(rectNear(corner.screenRect({1280, 720}), {1120.f, 26.667f, 133.333f, 66.667f}, 0.01f));
  cv.match = 1.f;  // fit the height: 0.375 px per reference pixel, a 3413-wide canvas
  EXPECT_TRUE(rectNear(corner.screenRect({1280, 720}), {1280.f - 240 * 0.375f, 15.f, 75.f, 37.5f}, 0.01f));
  // The engine's screen size is the default output.
  engine->setScreenSize({540, 960});
  EXPECT_TRUE(rectNear(corner.screenRect(), {540 - 120, 20, 100, 50}));
}

TEST_F(UIFixture, ScaleAppliesAboutThePivotAndReachesTheChildren) {
  auto& cv = canvas();
  auto& popup = rect("Popup", cv.object(), {0, 0}, {600, 400});
  auto& corner = createUIObject(scene(), "Close", &popup.object());
  placeUI(corner, {1, 1}, {0, 0}, {100, 100});
  EXPECT_TRUE(rectNear(popup.screenRect(), {240, 760, 600, 400}));
  EXPECT_TRUE(rectNear(corner.screenRect(), {740, 760, 100, 100}));

  popup.object().setLocalScale({0.5f, 0.5f});
  EXPECT_TRUE(rectNear(popup.screenRect(), {390, 860, 300, 200}));
  // The child shrinks towards the popup's pivot (540, 960) along with it.
  EXPECT_TRUE(rectNear(corner.screenRect(), {640, 860, 50, 50}));
  // The layout itself does not change: a scale is a look, not a new size.
  EXPECT_TRUE(rectNear(corner.layoutRect(), {740, 760, 100, 100}));

  // A pivot on the bottom edge keeps that edge in place (the pivot is what anchoredPosition places,
  // so the rect now stands on the canvas' centre line).
  popup.pivot = {0.5f, 0.f};
  popup.object().setLocalScale({1.f, 1.f});
  EXPECT_TRUE(rectNear(popup.screenRect(), {240, 560, 600, 400}));
  popup.object().setLocalScale({1.f, 0.5f});
  EXPECT_TRUE(rectNear(popup.screenRect(), {240, 760, 600, 200}));

  // Zero scale: nothing to hit, nothing to draw.
  popup.object().setLocalScale({0.f, 0.f});
  EXPECT_FALSE(popup.geometry().valid);
  EXPECT_FALSE(corner.contains(corner.screenRect().center()));
}

TEST_F(UIFixture, RotationTurnsCornersCounterClockwiseAndHitTestsFollow) {
  auto& cv = canvas();
  auto& bar = rect("Bar", cv.object(), {0, 0}, {200, 100});
  bar.object().setLocalRotation(90.f);
  auto c = bar.worldCorners();
  // The bottom-left corner, 100 px left and 50 px down of the centre, turns to 50 right, 100 down.
  EXPECT_NEAR(c[0].x, 590.f, 0.01f);
  EXPECT_NEAR(c[0].y, 1060.f, 0.01f);
  EXPECT_TRUE(rectNear(bar.screenRect(), {490, 860, 100, 200}, 0.01f));
  EXPECT_TRUE(bar.contains({540, 1040}));   // inside the turned rect
  EXPECT_FALSE(bar.contains({630, 960}));  // inside the unturned one only
}

TEST_F(UIFixture, SizeAndScreenPositionHelpers) {
  auto& cv = canvas();
  auto& band = createUIObject(scene(), "Band", &cv.object());
  band.anchorMin = {0, 0.5f};
  band.anchorMax = {1, 0.5f};
  band.setSize({500, 80});
  EXPECT_TRUE(rectNear(band.layoutRect(), {290, 920, 500, 80}));
  band.stretchToParent();
  EXPECT_TRUE(rectNear(band.layoutRect(), {0, 0, 1080, 1920}));

  // A score label put at a screen point through a scaled parent.
  auto& holder = rect("Scores", cv.object(), {100, 100}, {400, 400});
  holder.object().setLocalScale({2, 2});
  auto& label = rect("Score", holder.object(), {0, 0}, {80, 40});
  label.setScreenPosition({123, 456});
  EXPECT_NEAR(label.screenRect().center().x, 123.f, 0.01f);
  EXPECT_NEAR(label.screenRect().center().y, 456.f, 0.01f);

  Rect r = label.screenRect();
  Vec2 n = label.screenToNormalized({r.x, r.y + r.h});
  EXPECT_NEAR(n.x, 0.f, 1e-4f);
  EXPECT_NEAR(n.y, 0.f, 1e-4f);
  n = label.screenToNormalized({r.x + r.w * 0.25f, r.y});
  EXPECT_NEAR(n.x, 0.25f, 1e-4f);
  EXPECT_NEAR(n.y, 1.f, 1e-4f);
  EXPECT_EQ(label.canvas(), &cv);
}

TEST_F(UIFixture, ObjectsWithoutARectFillTheirParentAndNestedCanvasesAreContainers) {
  auto& cv = canvas();
  auto& panel = rect("Panel", cv.object(), {0, 0}, {600, 400});
  auto& group = scene().createObject("Group", &panel.object());
  auto& inner = scene().createObject("Inner", &group);
  inner.addComponent<Canvas>().sortingOrder = 99;
  auto& leaf = createUIObject(scene(), "Leaf", &inner);
  leaf.stretchToParent();
  EXPECT_TRUE(rectNear(leaf.screenRect(), {240, 760, 600, 400}));
  EXPECT_EQ(leaf.canvas(), &cv);
  auto order = uiCanvasesInDrawOrder(scene());
  ASSERT_EQ(order.size(), 1u);
  EXPECT_EQ(order[0], &cv);
}

TEST_F(UIFixture, ReferencePixelsMapToTheOutputThroughTheFirstCanvas) {
  struct Case {
    Vec2 screen;
    Vec2 ref, want;
  } cases[] = {
      {{1080, 1920}, {100, 200}, {100, 200}},
      {{540, 960}, {100, 200}, {50, 100}},
      {{540, 960}, {540, 960}, {270, 480}},
      // Wide: 2/3 px per reference pixel, the 1080×1920 frame centred on the output.
      {{1280, 720}, {540, 960}, {640, 360}},
      {{1280, 720}, {0, 0}, {640 - 360, 360 - 640}},
  };
  for (bool withCanvas : {false, true}) {
    if (withCanvas) canvas();
    for (const Case& c : cases) {
      engine->setScreenSize(c.screen);
      Vec2 s = referenceToScreen(scene(), c.ref);
      EXPECT_NEAR(s.x, c.want.x, 0.01f) << c.screen.x;
      EXPECT_NEAR(s.y, c.want.y, 0.01f) << c.screen.x;
      Vec2 back = screenToReference(scene(), s);
      EXPECT_NEAR(back.x, c.ref.x, 0.01f);
      EXPECT_NEAR(back.y, c.ref.y, 0.01f);
    }
  }
}
