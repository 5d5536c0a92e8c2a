// Pins: the stepping slide, its limits and reversal, the timed removal, and the two tap paths.
#include "riddle_fixture.h"

#include "engine/components/camera.h"

namespace riddletest {
namespace {

using pv::riddles::Pin;

struct RiddlePinTest : RiddleFixture {
  void SetUp() override {
    RiddleFixture::SetUp();
    openRiddle(1, 3);  // riddle 2: no intro over the pins
  }
};

TEST_F(RiddlePinTest, PinWithoutLimitsSlidesUntilItsRemoval) {
  Pin& p = pin("PinTreasure");
  pv::ObjectHandle h = p.object().handle();
  const pv::Vec2 start = p.object().localPosition();
  const pv::Vec2 step = p.vector2Translation * p.moveSpeed;
  const double tapped = engine->time().time;
  const float life = p.timeToDestroyObject;
  p.onTap();
  EXPECT_TRUE(p.isClicked);
  EXPECT_NEAR(p.object().localPosition().x, start.x + step.x, 1e-4);  // the first step is at once
  frames(10);
  ASSERT_TRUE(h);
  EXPECT_TRUE(p.isClicked);
  EXPECT_NEAR(p.object().localPosition().x, start.x + 11 * step.x, 1e-3);  // one step per 0.01 s wait
  EXPECT_NEAR(p.object().localPosition().y, start.y, 1e-5);
  ASSERT_TRUE(runUntil([h] { return !h; }, 2.0));
  EXPECT_NEAR(engine->time().time - tapped, life, 2.0 / 60.0);
}

TEST_F(RiddlePinTest, PinPastItsLimitAfterOneStepReversesAndCanBeTappedAgain) {
  Pin& p = pin("PinLava");  // pulled towards +x from x = 0.3
  pv::ObjectHandle h = p.object().handle();
  const float x0 = p.object().localPosition().x;
  const float stepX = p.vector2Translation.x * p.moveSpeed;
  ASSERT_GT(stepX, 0.f);
  p.maxXPosition = x0 + stepX * 0.5f;
  p.onTap();
  frames(3);
  EXPECT_FALSE(p.isClicked);
  EXPECT_NEAR(p.object().localPosition().x, x0 + stepX, 1e-4);  // exactly one step
  EXPECT_LT(p.vector2Translation.x, 0.f);                       // reversed

  // Tappable again: it now slides back the other way (no limit on that side) until removed.
  p.onTap();
  EXPECT_TRUE(p.isClicked);
  frames(3);
  EXPECT_LT(p.object().localPosition().x, x0);
  // A tap while sliding is ignored.
  const pv::Vec2 dir = p.vector2Translation;
  p.onTap();
  EXPECT_EQ(p.vector2Translation.x, dir.x);
  // Removed one second after the first tap, not the second.
  seconds(0.8);
  EXPECT_TRUE(h);
  seconds(0.15);
  EXPECT_FALSE(h);
}

TEST_F(RiddlePinTest, ReverseDirectionNegatesInPlace) {
  pv::Vec2 v{2.f, -0.5f};
  Pin::reverseDirection(v);
  EXPECT_EQ(v.x, -2.f);
  EXPECT_EQ(v.y, 0.5f);
}

TEST_F(RiddlePinTest, PressOnThePinPullsItOnceForTheWholeTap) {
  Pin& p = pin("PinLava");
  p.maxXPosition = p.object().localPosition().x + 0.01f;  // stops after one step: a second pull would show
  const float x0 = p.object().localPosition().x;
  const float stepX = p.vector2Translation.x * p.moveSpeed;
  pv::Vec2 screen = pv::Camera::main(scene())->worldToScreenPoint(p.object().position());
  engine->input().pointerDown(screen);
  frames(1);
  EXPECT_TRUE(p.pulled());
  frames(2);
  EXPECT_FALSE(p.isClicked);
  engine->input().pointerUp(screen);  // the release over the pin is the same tap's click
  frames(2);
  EXPECT_FALSE(p.isClicked);
  EXPECT_NEAR(p.object().localPosition().x, x0 + stepX, 1e-3);  // one step, not back again

  // The script's click (the widget path) pulls as well.
  Pin& other = pin("PinTreasure");
  ASSERT_TRUE(click("PinTreasure"));
  EXPECT_TRUE(other.isClicked);
}

}  // namespace
}  // namespace riddletest
