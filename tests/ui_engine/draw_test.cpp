/*
 * Renders small UI scenes into an offscreen image and checks single pixels, or counts of lit ones,
 * against positions worked out by hand. A test places widgets on the fixture's canvas, calls
 * draw() and samples the image it returns; each draw starts from black, so a dark pixel means
 * nothing visible was drawn there. At 1080×1920 one reference pixel is one screen pixel, so layout
 * numbers serve directly as sample coordinates. Texts are judged by their ink instead, because
 * glyph shapes give no fixed points to sample.
 */
#include <memory>

#include "engine/render/offscreen_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_input_field.h"
#include "ui_fixture.h"

using namespace pv;
using pvtest::UIFixture;

namespace draw_fx {

struct DrawFixture : UIFixture {
  std::unique_ptr<OffscreenRenderer> r;
  Canvas* cv = nullptr;
  void SetUp() override {
    UIFixture::SetUp();
    use({1080, 1920});
    cv = &canvas();
  }
  // Replaces the renderer and tells the engine the same size, so that layout and output image
  // agree; calling it again mid-test switches resolution while the scene stays as it is.
  void use(PixelSize size) {
    std::string err;
    r = OffscreenRenderer::create(size, &err);
    ASSERT_TRUE(r) << err;
    engine->setScreenSize({float(size.w), float(size.h)});
  }
  Image draw() {
    r->beginFrame(Color::black());
    drawUI(scene(), *r, r->outputSize());
    r->endFrame();
    return r->readPixels();
  }
  /// A rect by its top-left corner in reference pixels (y down), as a layout table reads.
  UIImage& at(const std::string& name, SceneObject& parent, Rect ref, Color c = Color::white()) {
    // The anchor {0, 1} is the parent's top-left corner and UI y points up, so a distance down
    // from the top has to be negated.
    auto& rr = placeUI(createUIObject(scene(), name, &parent), {0, 1}, {ref.x, -ref.y}, {ref.w, ref.h});
    auto& img = rr.object().addComponent<UIImage>();
    img.color = c;
    return img;
  }
  // Compares colour channels only, not alpha; the tolerance absorbs rounding in blending and
  // colour conversion.
  static bool near(Rgba8 p, Color c, int tol = 3) {
    Rgba8 w = Rgba8::from(c);
    return std::abs(p.r - w.r) <= tol && std::abs(p.g - w.g) <= tol && std::abs(p.b - w.b) <= tol;
  }
  static bool dark(Rgba8 p) { return p.r < 8 && p.g < 8 && p.b < 8; }
};

const Color kRed = Color::hex("#FF3B55");

}  // namespace draw_fx
using namespace draw_fx;

TEST_F(DrawFixture, SolidImagesAndTheirFills) {
  at("Solid", cv->object(), {100, 100, 200, 100}, kRed);
  at("Half", cv->object(), {100, 300, 200, 100}, kRed).fillAmount = 0.5f;
  auto& fromRight = at("FromRight", cv->object(), {400, 300, 200, 100}, kRed);
  // A quarter of 200 px is 50 px, kept at the right end: 600 - 50 = 550 is where the fill begins.
  fromRight.fillAmount = 0.25f;
  fromRight.fillOrigin = FillOrigin::Right;
  auto& up = at("Up", cv->object(), {100, 500, 100, 200}, kRed);
  up.fillMethod = FillMethod::Vertical;
  up.fillOrigin = FillOrigin::Bottom;
  up.fillAmount = 0.5f;
  auto& ring = at("Timer", cv->object(), {400, 500, 200, 200}, kRed);
  ring.fillMethod = FillMethod::Radial360;
  ring.fillOrigin = FillOrigin::Top;
  // The square spans 400 to 600 by 500 to 700 with its centre at (500, 600), so the four samples
  // below fall one in each quadrant.
  ring.fillAmount = 0.25f;
  at("Empty", cv->object(), {700, 100, 200, 100}, kRed).fillAmount = 0.f;

  Image img = draw();
  EXPECT_TRUE(near(img.at(150, 150), kRed));
  // Paired with the sample at x 99, this pins the left edge to within a pixel or so, which catches
  // a layout that is slightly shifted.
  EXPECT_TRUE(near(img.at(101, 101), kRed));
  EXPECT_TRUE(dark(img.at(99, 150)));
  EXPECT_TRUE(dark(img.at(301, 150)));
  // Half: the left 100 px only.
  EXPECT_TRUE(near(img.at(195, 350), kRed));
  EXPECT_TRUE(dark(img.at(205, 350)));
  // A quarter from the right: x 550..600.
  EXPECT_TRUE(near(img.at(575, 350), kRed));
  EXPECT_TRUE(dark(img.at(545, 350)));
  // Vertical from the bottom: y 600..700.
  EXPECT_TRUE(near(img.at(150, 650), kRed));
  EXPECT_TRUE(dark(img.at(150, 590)));
  // A clockwise quarter from the top: the upper-right quadrant.
  EXPECT_TRUE(near(img.at(550, 550), kRed, 6));
  EXPECT_TRUE(dark(img.at(450, 550)));
  EXPECT_TRUE(dark(img.at(550, 650)));
  EXPECT_TRUE(dark(img.at(450, 650)));
  EXPECT_TRUE(dark(img.at(800, 150)));
}

TEST_F(DrawFixture, TexturesStretchSliceAndKeepTheirAspect) {
  Image quad(2, 2);
  quad.at(0, 0) = {255, 0, 0, 255};
  quad.at(1, 0) = {0, 255, 0, 255};
  quad.at(0, 1) = {0, 0, 255, 255};
  quad.at(1, 1) = {255, 255, 255, 255};
  Texture q(quad, "quad");
  // Without smoothing each texel becomes a flat 100×100 block; blending between the four colours
  // would spoil the samples.
  q.setSmooth(false);
  at("Quad", cv->object(), {100, 100, 200, 200}).texture = q;

  // A 30×30 frame: a 10 px red border around green; drawn 300×100 with its borders kept.
  Image frame(30, 30, Color::rgba8(255, 0, 0));
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) frame.at(x, y) = {0, 255, 0, 255};
  Texture fr(frame, "frame");
  fr.setSmooth(false);
  auto& panel = at("Panel", cv->object(), {400, 100, 300, 100});
  panel.texture = fr;
  panel.type = ImageType::Sliced;
  // Plain stretching would make the left border 10 × 300 / 30 = 100 px wide and the top one about
  // 33 px. The green samples at x 415 and y 115 fail if the slices are ignored.
  panel.slice = {10, 10, 10, 10};

  auto& fitted = at("Fitted", cv->object(), {100, 400, 400, 200});
  fitted.texture = q;
  fitted.preserveAspect = true;  // a 200×200 square in the middle: x 200..400

  Image img = draw();
  EXPECT_TRUE(near(img.at(150, 150), Color::rgba8(255, 0, 0)));
  EXPECT_TRUE(near(img.at(250, 150), Color::rgba8(0, 255, 0)));
  EXPECT_TRUE(near(img.at(150, 250), Color::rgba8(0, 0, 255)));
  EXPECT_TRUE(near(img.at(250, 250), Color::white()));
  EXPECT_TRUE(near(img.at(405, 150), Color::rgba8(255, 0, 0))) << "left border, 10 px wide";
  EXPECT_TRUE(near(img.at(415, 150), Color::rgba8(0, 255, 0)));
  EXPECT_TRUE(near(img.at(550, 105), Color::rgba8(255, 0, 0))) << "top border unstretched";
  EXPECT_TRUE(near(img.at(550, 115), Color::rgba8(0, 255, 0)));
  EXPECT_TRUE(near(img.at(695, 195), Color::rgba8(255, 0, 0)));
  // Inside the widget's 400×200 box but left of the fitted square, which begins at x 200, so it
  // must stay empty.
  EXPECT_TRUE(dark(img.at(150, 500)));
  EXPECT_TRUE(near(img.at(250, 450), Color::rgba8(255, 0, 0)));
  EXPECT_TRUE(dark(img.at(450, 500)));
}

TEST_F(DrawFixture, RoundedShapesHaveCornersAndEdges) {
  auto& panel = at("Panel", cv->object(), {100, 100, 400, 300}, Color::hex("#FFF4DC"));
  // The corner's circle is centred at (160, 160). The sample at (103, 103) is about 80 px away,
  // beyond the 60 px radius, so it must be cut off.
  panel.cornerRadius = 60;
  panel.borderWidth = 10;
  panel.borderColor = Color::hex("#8A5A2B");
  Image img = draw();
  EXPECT_TRUE(dark(img.at(103, 103))) << "the corner is cut";
  EXPECT_TRUE(near(img.at(300, 250), Color::hex("#FFF4DC")));
  EXPECT_TRUE(near(img.at(105, 250), Color::hex("#8A5A2B"))) << "left edge";
  EXPECT_TRUE(near(img.at(300, 395), Color::hex("#8A5A2B"))) << "bottom edge";
  // The border takes x 100 to 110, inside the panel's box, so the fill colour is back by 115 and
  // nothing is drawn past the bottom edge at 400.
  EXPECT_TRUE(near(img.at(115, 250), Color::hex("#FFF4DC")));
  EXPECT_TRUE(dark(img.at(300, 402)));
}

TEST_F(DrawFixture, GroupAlphaScaleRotationAndCanvasOrder) {
  auto& faded = at("Faded", cv->object(), {100, 100, 100, 100});
  faded.object().addComponent<CanvasGroup>().alpha = 0.5f;
  auto& small = at("Small", cv->object(), {300, 100, 200, 200});
  small.object().setLocalScale({0.5f, 0.5f});  // about its pivot, the top-left: 300..400
  auto& turned = image("Turned", cv->object(), {0, 0}, {200, 40});
  // Turned about the screen centre, the bar covers x 520 to 560 and y 860 to 1060. The point (620,
  // 960) would be lit only if it had stayed level.
  turned.object().setLocalRotation(90.f);
  // Two canvases over one spot: the higher order draws last, whatever the creation order.
  auto& high = canvas("High", 3);
  // Created after "High" on purpose: drawing in creation order would leave green on top at (750,
  // 150).
  auto& low = canvas("Low", 1);
  at("Red", high.object(), {700, 100, 100, 100}, kRed);
  at("Green", low.object(), {700, 100, 100, 100}, Color::rgba8(0, 255, 0));

  Image img = draw();
  // White at half alpha over black gives about 255 × 0.5 = 128.
  EXPECT_NEAR(img.at(150, 150).r, 128, 3);
  EXPECT_TRUE(near(img.at(395, 195), Color::white()));
  EXPECT_TRUE(near(img.at(302, 102), Color::white()));
  EXPECT_TRUE(dark(img.at(405, 150)));
  EXPECT_TRUE(dark(img.at(350, 205)));
  EXPECT_TRUE(near(img.at(540, 1040), Color::white())) << "turned upright";
  EXPECT_TRUE(dark(img.at(620, 960)));
  EXPECT_TRUE(near(img.at(750, 150), kRed));
}

TEST_F(DrawFixture, HiddenOffScreenAndEmptyWidgetsCostNoDrawCalls) {
  at("Visible", cv->object(), {100, 100, 100, 100});
  draw();
  // The baseline with one visible image; the widgets added below must leave it unchanged, each for
  // a different reason.
  int base = r->stats().textures;
  EXPECT_EQ(base, 1);
  at("Far", cv->object(), {3000, 100, 100, 100});
  at("Flat", cv->object(), {100, 300, 0, 100});
  at("Clear", cv->object(), {100, 500, 100, 100}, Color::clear());
  auto& gone = at("Hidden", cv->object(), {100, 700, 100, 100});
  gone.object().setActive(false);
  auto& group = at("Invisible", cv->object(), {100, 900, 100, 100});
  group.object().addComponent<CanvasGroup>().alpha = 0.f;
  // Opaque and active itself, so only the zero alpha of the group above it can keep it from being
  // drawn.
  at("Child", group.object(), {0, 0, 50, 50});
  draw();
  EXPECT_EQ(r->stats().textures, base);
}

namespace draw_fx {
struct Ink {
  int inside = 0, outside = 0;
};
// Counts lit pixels over the whole image, split by whether they fall in the box, so ink that
// spills anywhere on screen is noticed.
Ink inkAround(const Image& img, const Rect& box) {
  Ink k;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      Rgba8 p = img.at(x, y);
      // Near-black counts as background, which leaves out the faintest edge pixels; text to be
      // measured therefore needs a colour clearly brighter than this.
      if (p.r < 20 && p.g < 20 && p.b < 20) continue;
      // One extra pixel on each side allows for soft edges and for boxes that don't end on whole
      // pixels.
      bool in = x >= box.x - 1 && x <= box.x + box.w + 1 && y >= box.y - 1 && y <= box.y + box.h + 1;
      (in ? k.inside : k.outside)++;
    }
  return k;
}
}  // namespace draw_fx
using namespace draw_fx;

TEST_F(DrawFixture, TextsStayInsideTheirBoxesAtPhoneAndReferenceSizes) {
  struct Case {
    const char* text;
    float size;
    Vec2 box;
    bool wrap;
  } cases[] = {
      {"Play", 80, {400, 120}, false},
      {"Collect your daily reward now", 64, {300, 80}, false},
      {"Free the pets trapped in bubbles before the moves run out", 48, {500, 160}, true},
      {"1,234,567", 90, {260, 100}, false},
  };
  for (PixelSize size : {PixelSize{1080, 1920}, PixelSize{540, 960}}) {
    // Only the renderer and screen size change; the canvas and scene carry over, so each label's
    // box is read from screenRect() after this.
    use(size);
    for (const Case& c : cases) {
      auto& t = rect("Label", cv->object(), {0, 0}, c.box).object().addComponent<UIText>();
      t.text = c.text;
      t.fontSize = c.size;
      t.bold = true;
      t.wrap = c.wrap;
      // Lets text that is too large for its box be drawn smaller, which the long single-line cases
      // at 64 and 90 rely on to stay inside.
      t.shrinkToFit = true;
      t.outlineWidth = 3;
      t.outlineColor = Color::hex("#8A5A2B");
      Image img = draw();
      Rect box = t.object().getComponent<UIRect>()->screenRect();
      Ink k = inkAround(img, box);
      // At least 3% of the box must be lit, so text that vanished or shrank to almost nothing
      // fails too. For "Play" at 1080 wide that is 400 × 120 × 0.03 = 1440 pixels.
      EXPECT_GT(k.inside, int(box.w * box.h * 0.03f)) << c.text << " at " << size.w;
      EXPECT_EQ(k.outside, 0) << c.text << " at " << size.w;
      // Valid only after draw(), since it reports where the text was last put; unlike the ink
      // count, it checks the text's own record of its position.
      Rect drawn = t.lastDrawnRect();
      EXPECT_GE(drawn.x, box.x - 0.5f) << c.text;
      EXPECT_LE(drawn.x + drawn.w, box.x + box.w + 0.5f) << c.text;
      EXPECT_EQ(drawn.x, std::round(drawn.x)) << "whole pixels keep glyphs crisp";
      // The next label goes in the same spot, so this one has to be gone before the next draw or
      // its ink would be counted again.
      scene().destroyImmediate(&t.object());
    }
  }
}

TEST_F(DrawFixture, InputFieldsDrawTheirTextOrPlaceholderAndACaretWhileFocused) {
  // A clear background keeps the field's own box out of the ink counts, so only text, placeholder
  // and caret can light pixels.
  auto& bg = at("Name", cv->object(), {100, 100, 600, 100}, Color::clear());
  auto& f = bg.object().addComponent<UIInputField>();
  f.textColor = f.caretColor = Color::white();
  f.placeholderColor = Color::rgba8(255, 255, 255, 128);
  Rect box = bg.object().getComponent<UIRect>()->screenRect();
  Image img = draw();
  EXPECT_EQ(inkAround(img, box).inside, 0) << "nothing to show";
  f.placeholder = "Village name";
  img = draw();
  Ink placeholder = inkAround(img, box);
  EXPECT_GT(placeholder.inside, 100);
  EXPECT_EQ(placeholder.outside, 0);

  // Removed before focusing, so that any ink in the next image can come only from the caret.
  f.placeholder.clear();
  f.focus();
  img = draw();
  // An empty focused field: the caret alone, at the left padding.
  Ink caret = inkAround(img, box);
  EXPECT_GT(caret.inside, 50);
  // One pixel past the left padding and halfway down, where an empty field's caret stands.
  EXPECT_TRUE(near(img.at(int(box.x + f.padding + 1), int(box.y + box.h / 2)), Color::white()));

  f.setText(std::string(80, 'W'));  // far wider than the field: the end shows, clipped to it
  img = draw();
  Ink longText = inkAround(img, box);
  EXPECT_EQ(longText.outside, 0);
  // Together with the zero outside, this shows the text was clipped and not dropped for being too
  // long.
  EXPECT_GT(longText.inside, 1000);
}

TEST_F(DrawFixture, NestedGroupsMultiplyAndButtonStatesTintTheirWholeSubtree) {
  // Clear itself, so the sample at (150, 150) shows only the inner image, faded by both groups:
  // 255 × 0.25 is about 64.
  auto& outer = at("Outer", cv->object(), {100, 100, 400, 400}, Color::clear());
  outer.object().addComponent<CanvasGroup>().alpha = 0.5f;
  auto& inner = at("Inner", outer.object(), {0, 0, 200, 200});
  inner.object().addComponent<CanvasGroup>().alpha = 0.5f;

  auto& face = at("Buy", cv->object(), {600, 100, 300, 120});
  auto& b = face.object().addComponent<UIButton>();
  b.pressedScale = 1.f;  // pixels only, no squash
  // Covers x 700 to 800 of the button, so the sample at x 750 reads the label while x 650 reads
  // the bare face.
  at("Label", face.object(), {100, 20, 100, 80});

  Image img = draw();
  EXPECT_NEAR(img.at(150, 150).r, 64, 3) << "0.5 × 0.5";
  EXPECT_TRUE(near(img.at(650, 160), Color::white()));
  b.interactable = false;
  // Both widgets are white, so multiplying by the tint gives the tint itself and the pixels can be
  // compared with it directly.
  b.disabledColor = Color::rgba8(128, 128, 128);  // opaque, so face and label read the same
  img = draw();
  EXPECT_TRUE(near(img.at(650, 160), b.disabledColor));
  EXPECT_TRUE(near(img.at(750, 160), b.disabledColor)) << "the child is tinted like its button";
  // Made interactable again before pressing, so the expected colour is the pressed tint and not
  // the disabled one.
  b.interactable = true;
  b.setPressed(true);
  img = draw();
  EXPECT_TRUE(near(img.at(750, 160), b.pressedColor));
}
