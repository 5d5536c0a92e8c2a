// TouchInput: the first touch's id and the frame a touch (or the mouse button) goes down.
#include "map/map_fixture.h"

#include "map/touch_input.h"

namespace maptest {
namespace {

using TouchInputTest = MapFixture;

TEST_F(TouchInputTest, ReadsTheFirstTouchOrTheMouse) {
  openMap();
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch screen" : "mouse");
    engine->input().setTouchScreen(touch);
    engine->frame();
    EXPECT_EQ(pv::TouchInput::fingerId(), -1);
    EXPECT_FALSE(pv::TouchInput::isTouchDown());
    press({100.f, 1500.f});
    EXPECT_EQ(pv::TouchInput::fingerId(), touch ? 0 : -1);
    EXPECT_TRUE(pv::TouchInput::isTouchDown());
    move({120.f, 1500.f});
    EXPECT_EQ(pv::TouchInput::fingerId(), touch ? 0 : -1);
    EXPECT_FALSE(pv::TouchInput::isTouchDown());  // only in the frame it begins
    release({120.f, 1500.f});
    engine->frame();
    EXPECT_EQ(pv::TouchInput::fingerId(), -1);
  }
  engine.reset();
  EXPECT_EQ(pv::TouchInput::fingerId(), -1);  // no engine, no touch
  EXPECT_FALSE(pv::TouchInput::isTouchDown());
}

}  // namespace
}  // namespace maptest
