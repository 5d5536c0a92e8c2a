// MobileController: the first touch's id and the frame a touch (or the mouse button) goes down.
#include "map/map_fixture.h"

#include "map/mobile_controller.h"

namespace maptest {
namespace {

using MobileControllerTest = MapFixture;

TEST_F(MobileControllerTest, ReadsTheFirstTouchOrTheMouse) {
  openMap();
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch screen" : "mouse");
    engine->input().setTouchScreen(touch);
    engine->frame();
    EXPECT_EQ(pv::MobileController::FingerId(), -1);
    EXPECT_FALSE(pv::MobileController::IsTouchDown());
    press({100.f, 1500.f});
    EXPECT_EQ(pv::MobileController::FingerId(), touch ? 0 : -1);
    EXPECT_TRUE(pv::MobileController::IsTouchDown());
    move({120.f, 1500.f});
    EXPECT_EQ(pv::MobileController::FingerId(), touch ? 0 : -1);
    EXPECT_FALSE(pv::MobileController::IsTouchDown());  // only in the frame it begins
    release({120.f, 1500.f});
    engine->frame();
    EXPECT_EQ(pv::MobileController::FingerId(), -1);
  }
  engine.reset();
  EXPECT_EQ(pv::MobileController::FingerId(), -1);  // no engine, no touch
  EXPECT_FALSE(pv::MobileController::IsTouchDown());
}

}  // namespace
}  // namespace maptest
