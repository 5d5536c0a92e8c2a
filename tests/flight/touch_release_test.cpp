// The release on a touch screen: a shot leaves when touch 0 ends, and only when that touch began on
// the play area and ends off the widgets.
#include <gtest/gtest.h>

#include "flight/flight_fixture.h"

namespace {
using ctrltest::LevelSpec;
using pv::Vec2;

LevelSpec touchTwoRows() { return {{{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}, {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2}}}; }

struct TouchRelease : flighttest::FlightFixture {
  bool overUi = false;

  void SetUp() override {
    FlightFixture::SetUp();
    engine->input().setTouchScreen(true);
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

TEST_F(TouchRelease, LaunchesWhenATouchFromThePlayAreaEndsOffTheWidgets) {
  struct Case {
    const char* what;
    bool uiAtBegin, uiAtEnd, launches;
  };
  for (Case c : {Case{"field to field", false, false, true}, Case{"began on a widget", true, false, false},
                 Case{"ended on a widget", false, true, false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(playLevel(touchTwoRows()));
    pv::Ball* b = ctrl().catapultBubble();
    Vec2 aim = fieldAt(1, 5)->object().position();
    overUi = c.uiAtBegin;
    touchDown(aim);
    EXPECT_FALSE(b->launched) << "a touch that begins launches nothing";
    EXPECT_EQ(b->touchBegin, !c.uiAtBegin);
    overUi = c.uiAtEnd;
    touchUp(aim);
    EXPECT_EQ(b->launched, c.launches);
    overUi = false;
  }
}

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
