// The release: a shot leaves when the press (touch 0 or the mouse button) ends, and only when that
// press began on the play area and ends off the widgets, so a tap that dismisses a banner or a popup
// never fires the bubble under it.
#include <gtest/gtest.h>

#include "flight/flight_fixture.h"

namespace {
using ctrltest::LevelSpec;
using pv::Vec2;

LevelSpec touchTwoRows() { return {{{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}, {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2}}}; }

struct TouchRelease : flighttest::FlightFixture {
  bool overUi = false;
  bool touchScreen = true;

  void SetUp() override {
    FlightFixture::SetUp();
    engine->input().setTouchScreen(touchScreen);
    engine->input().setOverUiTest([this](Vec2) { return overUi; });
  }
  void touchDown(Vec2 world) {
    engine->input().pointerDown(toScreen(world));
    engine->frame();
  }
  void touchUp(Vec2 world) {
    engine->input().pointerUp(toScreen(world));
    engine->frame();
  }
};

void launchesOnlyFromThePlayArea(TouchRelease& t) {
  struct Case {
    const char* what;
    bool uiAtBegin, uiAtEnd, launches;
  };
  for (Case c : {Case{"field to field", false, false, true}, Case{"began on a widget", true, false, false},
                 Case{"ended on a widget", false, true, false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(t.playLevel(touchTwoRows()));
    pv::Ball* b = t.ctrl().catapultBubble();
    Vec2 aim = t.fieldAt(1, 5)->object().position();
    t.overUi = c.uiAtBegin;
    t.touchDown(aim);
    EXPECT_FALSE(b->launched) << "a press that begins launches nothing";
    EXPECT_EQ(b->touchBegin, !c.uiAtBegin);
    t.overUi = c.uiAtEnd;
    t.touchUp(aim);
    EXPECT_EQ(b->launched, c.launches);
    t.overUi = false;
  }
}

TEST_F(TouchRelease, LaunchesWhenATouchFromThePlayAreaEndsOffTheWidgets) { launchesOnlyFromThePlayArea(*this); }

struct MouseRelease : TouchRelease {
  void SetUp() override {
    touchScreen = false;
    TouchRelease::SetUp();
  }
};

TEST_F(MouseRelease, LaunchesWhenAClickFromThePlayAreaEndsOffTheWidgets) { launchesOnlyFromThePlayArea(*this); }

TEST_F(TouchRelease, ATapBeganAndEndedWithinOneFrameLaunches) {
  ASSERT_TRUE(playLevel(touchTwoRows()));
  pv::Ball* b = ctrl().catapultBubble();
  frames(3);
  EXPECT_EQ(engine->input().touchCount(), 0);
  EXPECT_FALSE(b->launched);
  Vec2 aim = fieldAt(1, 5)->object().position();
  engine->input().pointerDown(toScreen(aim));
  engine->input().pointerUp(toScreen(aim));
  engine->frame();
  EXPECT_TRUE(b->launched);
}

}  // namespace
