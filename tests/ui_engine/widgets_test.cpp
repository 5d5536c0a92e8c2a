/*
 * Exercises the toggle, slider, text field and pop-in widgets through queued input and direct
 * calls, then compares their state with what their callbacks heard. Fixtures build one slider or
 * one field and record each notification, so a test can check both the value and how often it was
 * reported. Input takes effect only when a frame runs, which the helpers do after queueing it. The
 * UTF-8 helpers are tested on their own without an engine.
 */
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/ui_utf8.h"
#include "ui_fixture.h"

using namespace pv;
using pvtest::UIFixture;

TEST_F(UIFixture, AToggleFlipsOnClickAndShowsItsGraphicWhileOn) {
  auto& cv = canvas();
  auto& t = image("Sound", cv.object(), {0, 0}, {160, 90}).object().addComponent<UIToggle>();
  auto& knob = image("Knob", t.object(), {35, 0}, {70, 70});
  t.graphic = knob.object().handle();
  std::vector<bool> heard;
  t.onValueChanged.push_back([&](bool on) { heard.push_back(on); });
  // Starts from a known state whatever the default is, and without adding to `heard`.
  t.setIsOn(false, false);
  EXPECT_FALSE(knob.object().activeSelf());

  tap(centre(t));
  EXPECT_TRUE(t.isOn());
  EXPECT_TRUE(knob.object().activeSelf());
  tap(centre(t));  // the knob, now shown, sends the press to its toggle
  EXPECT_FALSE(t.isOn());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  t.setIsOn(true, false);
  EXPECT_TRUE(knob.object().activeSelf());
  EXPECT_EQ(heard.size(), 2u) << "no notification asked for";
  t.setIsOn(true);
  EXPECT_EQ(heard.size(), 2u) << "no change, no notification";
  std::string why;
  // A scripted click flips the toggle just as a tap does.
  EXPECT_TRUE(clickObject(t.object(), why));
  EXPECT_FALSE(t.isOn());
}

namespace widgets_fx {
// One horizontal slider with a fill and a handle. `heard` collects each reported value in order.
struct SliderFixture : UIFixture {
  UISlider* s = nullptr;
  UIRect* fill = nullptr;
  UIRect* handle = nullptr;
  std::vector<float> heard;
  void SetUp() override {
    UIFixture::SetUp();
    auto& cv = canvas();
    // 1000 px wide, from x 40 to 1040.
    auto& img = image("Volume", cv.object(), {0, 0}, {1000, 60});
    s = &img.object().addComponent<UISlider>();
    fill = &createUIObject(scene(), "Fill", &img.object());
    fill->stretchToParent();
    handle = &rect("Handle", img.object(), {0, 0}, {60, 60});
    s->fillRect = fill;
    s->handleRect = handle;
    s->onValueChanged.push_back([this](float v) { heard.push_back(v); });
  }
  // Screen point at fraction `t` of the track, so 0.25 gives x 290. Values outside 0 to 1 give
  // points beyond the ends.
  Vec2 at(float t) { return {40.f + 1000.f * t, 960.f}; }
};
}  // namespace widgets_fx
using namespace widgets_fx;

TEST_F(SliderFixture, PressJumpsDragFollowsAndTheValueStaysInRange) {
  press(at(0.25f));
  EXPECT_NEAR(s->value(), 0.25f, 1e-4f);
  move(at(0.6f));
  EXPECT_NEAR(s->value(), 0.6f, 1e-4f);
  EXPECT_NEAR(fill->anchorMax.x, 0.6f, 1e-4f);
  EXPECT_EQ(fill->anchorMin.x, 0.f);
  EXPECT_NEAR(handle->anchorMin.x, 0.6f, 1e-4f);
  EXPECT_NEAR(handle->screenRect().center().x, at(0.6f).x, 0.01f);
  // x 1740 is off the track and off the screen, yet the drag that began on the slider still
  // follows it.
  move(at(1.7f));
  EXPECT_EQ(s->value(), 1.f) << "dragging past the end stops at the maximum";
  move({-500, 960});
  EXPECT_EQ(s->value(), 0.f);
  release({-500, 960});
  // One report per change: 0.25, 0.6, 1 and 0. The release at the same place adds none.
  ASSERT_EQ(heard.size(), 4u);
  move(at(0.5f));
  EXPECT_EQ(s->value(), 0.f) << "no drag after the release";
}

TEST_F(SliderFixture, WholeNumbersRangesAndDirections) {
  s->wholeNumbers = true;
  s->setRange(10, 0);  // backwards: swapped
  EXPECT_EQ(s->minValue(), 0.f);
  EXPECT_EQ(s->maxValue(), 10.f);
  // 0.26 of the range 0 to 10 is 2.6, which rounds to 3. The tap at 0.74 gives 7.4 and so 7.
  tap(at(0.26f));
  EXPECT_EQ(s->value(), 3.f);
  tap(at(0.74f));
  EXPECT_EQ(s->value(), 7.f);
  tap(at(0.72f));
  EXPECT_EQ(heard, (std::vector<float>{3.f, 7.f})) << "7.2 rounds to 7 again: no change to report";

  // NaN falls back to the minimum rather than being stored, and 42 below is clamped to the
  // maximum.
  s->setValue(std::nanf(""));
  EXPECT_EQ(s->value(), 0.f);
  s->setValue(42.f, false);
  EXPECT_EQ(s->value(), 10.f);

  s->wholeNumbers = false;
  s->setRange(0, 1);
  s->direction = SliderDirection::RightToLeft;
  // A quarter of the way from the left is three quarters of the way from the right end, where this
  // direction starts counting.
  tap(at(0.25f));
  EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
  EXPECT_NEAR(fill->anchorMin.x, 0.25f, 1e-4f) << "the fill grows from the right end";
  EXPECT_EQ(fill->anchorMax.x, 1.f);
  std::string why;
  // A slider takes its value from the pointer's position, and clickObject passes none.
  EXPECT_FALSE(clickObject(s->object(), why));
  EXPECT_EQ(why, "not clickable");
}

namespace widgets_fx {
// One text field in the middle and a background image near the bottom. `elsewhere` at y 1700 lies
// on that image, which spans 1560 to 1760, so a press there hits a widget other than the field.
struct FieldFixture : UIFixture {
  UIInputField* f = nullptr;
  std::vector<std::string> changed, ended;
  Vec2 elsewhere{540, 1700};
  void SetUp() override {
    UIFixture::SetUp();
    auto& cv = canvas();
    image("Background", cv.object(), {0, -700}, {1080, 200});
    f = &image("Name", cv.object(), {0, 0}, {700, 110}).object().addComponent<UIInputField>();
    f->placeholder = "Village name";
    f->onValueChanged.push_back([this](const std::string& t) { changed.push_back(t); });
    f->onEndEdit.push_back([this](const std::string& t) { ended.push_back(t); });
  }
  void type(const std::string& text) {
    engine->input().text(text);
    engine->frame();
  }
  void key(const std::string& k) {
    engine->input().key(k);
    engine->frame();
  }
};
}  // namespace widgets_fx
using namespace widgets_fx;

TEST_F(FieldFixture, TypingNeedsFocusAndReturnEndsTheEdit) {
  type("ignored");
  EXPECT_EQ(f->text(), "");
  tap(centre(*f));
  ASSERT_TRUE(f->isFocused());
  EXPECT_EQ(uiFocusedField(scene()), f);
  // Text and keys of one frame apply in the order they came.
  engine->input().text("Abc");
  // Abc loses its c and then gains é. Each step is reported separately, so one frame adds three
  // entries to `changed`.
  engine->input().key("Backspace");
  engine->input().text("é");
  engine->frame();
  EXPECT_EQ(f->text(), "Abé");
  key("Backspace");
  EXPECT_EQ(f->text(), "Ab") << "backspace removes a whole character, not one byte of it";
  key("Return");
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Ab"}));
  EXPECT_EQ(changed, (std::vector<std::string>{"Abc", "Ab", "Abé", "Ab"}));
  type("more");
  EXPECT_EQ(f->text(), "Ab");
}

TEST_F(FieldFixture, PressingElsewhereEndsTheEditAndEscapeRevertsIt) {
  tap(centre(*f));
  type("Farm");
  tap(elsewhere);
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Farm"}));

  // Focusing again makes the current text, Farm, the one Escape returns to. Typing continues at
  // its end.
  tap(centre(*f));
  type("ville");
  EXPECT_EQ(f->text(), "Farmville");
  key("Escape");
  EXPECT_EQ(f->text(), "Farm");
  EXPECT_FALSE(f->isFocused());
  // A cancelled edit is still reported as ended, with the restored text.
  EXPECT_EQ(ended.back(), "Farm");

  // Deactivating the field ends its edit too.
  tap(centre(*f));
  f->object().setActive(false);
  // The three ends are the press elsewhere, Escape and the deactivation.
  EXPECT_EQ(ended.size(), 3u);
  EXPECT_EQ(uiFocusedField(scene()), nullptr);
}

TEST_F(FieldFixture, TypedTextIsFilteredAndLimitedInCharacters) {
  f->characterLimit = 5;
  tap(centre(*f));
  // Seven characters of two bytes each. The limit of 5 counts characters, so 10 bytes remain.
  type("ÄÖÜäöüß");
  EXPECT_EQ(f->text(), "ÄÖÜäö");
  EXPECT_EQ(utf8Length(f->text()), 5u);
  type("x");
  EXPECT_EQ(f->text(), "ÄÖÜäö") << "full";
  // Makes room, since the field is full and would refuse the next text regardless of its content.
  f->setText("");
  type("\xff\xfe" "o\n\tk\x7f" "\xc3");  // invalid bytes, controls, a cut-off sequence
  EXPECT_EQ(f->text(), "ok");
  // The literal is split because A and B are hex digits and would otherwise be read as part of the
  // escape before them. setText filters just as typing does.
  f->setText("\xed\xa0\x80" "A\xc0\xaf" "B");  // a surrogate and an overlong '/'
  EXPECT_EQ(f->text(), "AB");
  // Zero means no limit.
  f->characterLimit = 0;
  f->setText(std::string(300, 'z'));
  EXPECT_EQ(f->text().size(), 300u);
}

TEST_F(FieldFixture, ScriptsFocusByClickAndTheCaretBlinks) {
  std::string why;
  ASSERT_TRUE(clickObject(f->object(), why)) << why;
  EXPECT_TRUE(f->isFocused());
  // caretVisible takes the time as an argument, so the blink can be sampled without running
  // frames. The samples fit a one-second cycle that starts visible: on at 0.4, off at 0.6, on
  // again at 1.1.
  double t0 = engine->time().realTime;
  EXPECT_TRUE(f->caretVisible(t0));
  EXPECT_TRUE(f->caretVisible(t0 + 0.4));
  EXPECT_FALSE(f->caretVisible(t0 + 0.6));
  EXPECT_TRUE(f->caretVisible(t0 + 1.1));
  f->interactable = false;
  f->endEdit();
  EXPECT_FALSE(clickObject(f->object(), why));
  EXPECT_EQ(why, "not interactable");
  // The caret was visible at this same time while focused, so losing the focus is what hides it.
  EXPECT_FALSE(f->caretVisible(t0));
}

// The characters take one, three and four bytes, so cutting by bytes would leave broken sequences.
// Popping an empty string does nothing, and truncating to 3 keeps three characters, here five
// bytes.
TEST(Utf8, PopBackAndTruncateKeepCharactersWhole) {
  std::string s = "a€😀";
  utf8PopBack(s);
  EXPECT_EQ(s, "a€");
  utf8PopBack(s);
  EXPECT_EQ(s, "a");
  utf8PopBack(s);
  utf8PopBack(s);
  EXPECT_EQ(s, "");
  std::string t = "ab€😀c";
  utf8Truncate(t, 3);
  EXPECT_EQ(t, "ab€");
  // The tab and the line separator are dropped, not replaced by spaces.
  EXPECT_EQ(utf8Printable("tab\there\u2028"), "tabhere");
}

TEST_F(UIFixture, PopupsPopInWithAnOvershootAndSettleAtFullSize) {
  auto& cv = canvas();
  auto& popup = rect("MenuPlay", cv.object(), {0, 0}, {800, 800});
  popup.object().setActive(false);
  // Added while the object is inactive, so that the activation below is what starts the animation.
  // The start scale applies at once, before a frame could show the popup at full size.
  auto& pop = popup.object().addComponent<UIPopIn>();
  popup.object().setActive(true);
  EXPECT_FLOAT_EQ(popup.object().localScale().x, pop.startScale);
  float peak = 0.f;
  for (int i = 0; i < 30; ++i) {
    engine->frame();
    peak = std::max(peak, popup.object().localScale().x);
  }
  EXPECT_GT(peak, 1.02f) << "overshoot";
  EXPECT_LT(peak, 1.15f);
  EXPECT_FALSE(pop.playing());
  EXPECT_EQ(popup.object().localScale(), (Vec2{1.f, 1.f}));
  // It keeps moving while the game is paused (time scale 0).
  engine->time().timeScale = 0.f;
  // Switching the object off and on plays the animation again from its start.
  popup.object().setActive(false);
  popup.object().setActive(true);
  frames(30);
  EXPECT_EQ(popup.object().localScale(), (Vec2{1.f, 1.f}));
}

TEST_F(UIFixture, ADelayedPopupStaysHiddenThenPops) {
  auto& cv = canvas();
  auto& popup = rect("RiddleWin", cv.object(), {0, 0}, {800, 800});
  popup.object().setActive(false);
  auto& pop = popup.object().addComponent<UIPopIn>();
  // Set before the activation that starts the wait. Half a second is 30 frames: after 20 the popup
  // is still at zero scale, and after 60 it has had another half second to finish popping.
  pop.delay = 0.5f;
  popup.object().setActive(true);
  frames(20);  // 1/3 s: still waiting
  EXPECT_EQ(popup.object().localScale(), (Vec2{0.f, 0.f}));
  EXPECT_TRUE(pop.playing());
  frames(40);
  EXPECT_FALSE(pop.playing());
  EXPECT_EQ(popup.object().localScale(), (Vec2{1.f, 1.f}));
}
