// A settings popup built the way the game builds its popups, drawn to a PNG for a look by eye
// (/tmp/popvale_ui_sample_popup*.png) and checked at a few pixels.
#include <memory>

#include "engine/render/offscreen_renderer.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_toggle.h"
#include "ui_fixture.h"

using namespace pv;
using pvtest::UIFixture;

namespace popup_fx {

// Shared by build() and the pixel checks, so changing a colour here changes both sides together.
const Color kCream = Color::hex("#FFF4DC");
const Color kBrown = Color::hex("#8A5A2B");
const Color kGreen = Color::hex("#4CC35A");
const Color kDarkGreen = Color::hex("#2E8B3C");
const Color kPopupRed = Color::hex("#FF3B55");

// Builds the popup out of plain rects, images and widgets and renders it offscreen. build() has to
// run before render(), which draws whatever the scene holds.
struct Popup : UIFixture {
  // placeUI uses the anchor as the pivot too, so callers that want another pivot set it
  // afterwards, and the same `pos` then places that new point.
  UIRect& ui(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    return placeUI(createUIObject(scene(), name, &parent), anchor, pos, size);
  }
  UIImage& shape(UIRect& r, Color fill, float radius, float border = 0, Color edge = kBrown) {
    auto& img = r.object().addComponent<UIImage>();
    img.color = fill;
    img.cornerRadius = radius;
    img.borderWidth = border;
    img.borderColor = edge;
    return img;
  }
  // The text fills its parent, so `align` works against the parent's edges and the parent's size
  // limits the text.
  UIText& label(SceneObject& parent, const std::string& text, float size, Color c, HAlign align = HAlign::Center) {
    auto& r = createUIObject(scene(), "Label", &parent);
    r.stretchToParent();
    auto& t = r.object().addComponent<UIText>();
    t.text = text;
    t.fontSize = size;
    t.bold = true;
    t.color = c;
    t.align = align;
    t.shrinkToFit = true;
    return t;
  }

  // Null until build() has run.
  UIButton* play = nullptr;
  UIRect* panel = nullptr;

  // Later siblings draw over earlier ones, so the order of creation is the order of the layers:
  // sky, dimming, popup, and inside the popup the shadow, the panel and then the controls.
  void build() {
    auto& cv = canvas();
    auto& sky = createUIObject(scene(), "Sky", &cv.object());
    sky.stretchToParent();
    sky.object().addComponent<UIImage>().color = Color::hex("#8FD3FF");
    auto& dim = createUIObject(scene(), "Dim", &cv.object());
    dim.stretchToParent();
    dim.object().addComponent<UIImage>().color = Color::rgba8(20, 40, 70, 90);

    auto& popup = ui("Settings", cv.object(), {0.5f, 0.5f}, {0, 0}, {860, 1080});
    auto& shadow = createUIObject(scene(), "Shadow", &popup.object());
    shadow.stretchToParent();
    // y points up, so -18 lets the shadow show below the panel.
    shadow.anchoredPosition = {0, -18};
    shape(shadow, Color::rgba8(40, 25, 10, 80), 64).softness = 18;
    panel = &createUIObject(scene(), "Panel", &popup.object());
    panel->stretchToParent();
    shape(*panel, kCream, 64, 10);

    auto& ribbon = ui("Title", popup.object(), {0.5f, 1.f}, {0, -20}, {600, 130});
    // With the pivot at its middle the ribbon straddles the popup's top edge: 130 px tall and
    // centred 20 px below the edge, it sticks out by 45 px.
    ribbon.pivot = {0.5f, 0.5f};
    shape(ribbon, Color::hex("#FFB648"), 40, 8);
    auto& title = label(ribbon.object(), "Settings", 76, Color::white());
    title.outlineWidth = 5;
    title.outlineColor = kBrown;

    auto& close = ui("CloseMenu", popup.object(), {1.f, 1.f}, {20, 20}, {112, 112});
    close.pivot = {0.5f, 0.5f};
    // A radius of 56 is half of the 112 px size, which makes the button a circle.
    shape(close, kPopupRed, 56, 7, Color::white());
    close.object().addComponent<UIButton>();
    auto& x = label(close.object(), "✕", 60, Color::white());
    x.outlineWidth = 0;

    // `y` is the offset of the row's centre from the popup's top edge, so -230 on a popup whose
    // top is at 420 gives a centre at 650. The caption takes the left 42 %, about 302 of 720 px,
    // which leaves room for a control on the right.
    auto row = [&](const std::string& name, float y) -> UIRect& {
      auto& r = ui(name, popup.object(), {0.5f, 1.f}, {0, y}, {720, 120});
      r.pivot = {0.5f, 0.5f};
      auto& l = createUIObject(scene(), "Caption", &r.object());
      l.anchorMin = {0, 0};
      l.anchorMax = {0.42f, 1};
      l.sizeDelta = {0, 0};
      auto& t = l.object().addComponent<UIText>();
      t.text = name;
      t.fontSize = 54;
      t.bold = true;
      t.color = kBrown;
      t.align = HAlign::Left;
      t.shrinkToFit = true;
      return r;
    };

    auto& sound = row("Sound", -230);
    auto& sw = ui("Switch", sound.object(), {1.f, 0.5f}, {0, 0}, {190, 96});
    sw.pivot = {1.f, 0.5f};
    shape(sw, kGreen, 48, 5, kDarkGreen);
    auto& toggle = sw.object().addComponent<UIToggle>();
    auto& knob = ui("Knob", sw.object(), {1.f, 0.5f}, {-10, 0}, {76, 76});
    knob.pivot = {1.f, 0.5f};
    shape(knob, Color::white(), 38, 3, Color::rgba8(0, 0, 0, 40));
    // The toggle shows this knob only while it is on. The state is set after the graphic is known,
    // and without notifying.
    toggle.graphic = knob.object().handle();
    toggle.setIsOn(true, false);

    auto& music = row("Music", -380);
    auto& track = ui("Volume", music.object(), {1.f, 0.5f}, {-20, 0}, {380, 34});
    track.pivot = {1.f, 0.5f};
    shape(track, Color::rgba8(138, 90, 43, 70), 17);
    auto& slider = track.object().addComponent<UISlider>();
    auto& fill = createUIObject(scene(), "Fill", &track.object());
    fill.stretchToParent();
    shape(fill, kGreen, 17, 3, kDarkGreen);
    auto& handle = ui("Handle", track.object(), {0.5f, 0.5f}, {0, 0}, {70, 70});
    shape(handle, Color::white(), 35, 5, kBrown);
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    // On the slider's default range of 0 to 1 this fills 266 of the track's 380 px.
    slider.setValue(0.7f);

    auto& name = ui("VillageName", popup.object(), {0.5f, 1.f}, {0, -560}, {720, 110});
    name.pivot = {0.5f, 0.5f};
    shape(name, Color::hex("#FBE4BC"), 30, 4);
    auto& field = name.object().addComponent<UIInputField>();
    field.placeholder = "Village name";
    field.fontSize = 46;
    field.textColor = kBrown;
    field.caretColor = kBrown;
    field.setText("Sunny Meadow");

    auto& button = ui("Play", popup.object(), {0.5f, 0.f}, {0, 90}, {520, 150});
    button.pivot = {0.5f, 0.f};
    shape(button, kGreen, 44, 6, kDarkGreen);
    play = &button.object().addComponent<UIButton>();
    auto& shine = ui("Shine", button.object(), {0.5f, 1.f}, {0, -14}, {440, 44});
    shine.pivot = {0.5f, 1.f};
    shape(shine, Color::rgba8(255, 255, 255, 60), 22);
    // The highlight is decoration, so the pointer meets the button's own image beneath it.
    shine.object().getComponent<UIImage>()->raycastTarget = false;
    auto& text = label(button.object(), "Play", 84, Color::white());
    text.outlineWidth = 5;
    text.outlineColor = kDarkGreen;
  }

  // Draws one frame at `size` and saves it as a PNG. The engine's screen size is set to match, so
  // screenRect() called without an argument afterwards agrees with the pixels in the image.
  // Without a renderer it records a failure and returns an empty image, which the caller has to
  // check.
  Image render(PixelSize size, const std::string& png) {
    std::string err;
    auto r = OffscreenRenderer::create(size, &err);
    EXPECT_TRUE(r) << err;
    if (!r) return {};
    engine->setScreenSize({float(size.w), float(size.h)});
    r->beginFrame(Color::black());
    drawUI(scene(), *r, size);
    r->endFrame();
    Image img = r->readPixels();
    EXPECT_TRUE(img.savePng(png, &err)) << err;
    return img;
  }
};

// Compares red, green and blue separately, each within `tol` of 255 steps, and ignores alpha.
bool near(Rgba8 p, Color c, int tol) {
  Rgba8 w = Rgba8::from(c);
  return std::abs(p.r - w.r) <= tol && std::abs(p.g - w.g) <= tol && std::abs(p.b - w.b) <= tol;
}

}  // namespace popup_fx
using namespace popup_fx;

TEST_F(Popup, DrawsAFinishedLookingSettingsPopup) {
  build();
  for (PixelSize size : {PixelSize{1080, 1920}, PixelSize{540, 960}}) {
    std::string png = size.w == 1080 ? "/tmp/popvale_ui_sample_popup.png" : "/tmp/popvale_ui_sample_popup_540.png";
    Image img = render(size, png);
    ASSERT_FALSE(img.empty());
    // Both outputs have the reference's 9:16 shape, so one factor, 1 or 0.5, serves for x and y.
    float k = float(size.w) / 1080.f;
    auto px = [&](float x, float y) { return img.at(int(x * k), int(y * k)); };
    // A bare strip of the panel: the name field ends at y 1035 and the Play button starts at 1260.
    EXPECT_TRUE(near(px(540, 1190), kCream, 4)) << "panel body";
    // The panel's left edge is at x 110 with a 10 px border, so 115 is the middle of the border,
    // far from the rounded corners.
    EXPECT_TRUE(near(px(115, 960), kBrown, 10)) << "panel edge";
    Rect b = play->object().getComponent<UIRect>()->screenRect();
    // 30 px in clears the 6 px border, and three quarters down is below the shine, which ends 58
    // px from the top of the 150 px button.
    EXPECT_TRUE(near(img.at(int(b.x + 30 * k), int(b.y + b.h * 0.75f)), kGreen, 6)) << "button face";
    EXPECT_NEAR(b.w, 520 * k, 0.5f);
  }
  // Held, the button squashes and darkens; the popup's close button is clickable by name.
  play->setPressed(true);
  frames(10);
  EXPECT_LT(play->visualScale(), 1.f);
  std::string why;
  EXPECT_TRUE(clickObject(*findForClick(scene(), "Settings/CloseMenu"), why)) << why;
  render({1080, 1920}, "/tmp/popvale_ui_sample_popup_pressed.png");
}
