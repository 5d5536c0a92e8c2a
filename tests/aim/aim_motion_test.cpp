// The parts of aiming that move: the reflected direction off each side wall, the dots sliding
// along a line held still, and the queue bubbles' moves between the slots (`QueueMover`).
#include <gtest/gtest.h>

#include <cmath>

#include "aim/aim_fixture.h"
#include "bubbles/aim/queue_mover.h"

namespace {
using aimtest::AimFixture;
using pv::Vec2;

using AimMotion = AimFixture;

// Rotates `v` by `deg` degrees clockwise, with y pointing up. Turning {0, 1} by 90 gives {1, 0}:
// up becomes right.
Vec2 turnedClockwise(Vec2 v, float deg) {
  float a = deg * 3.14159265f / 180.f;
  return {v.x * std::cos(a) + v.y * std::sin(a), -v.x * std::sin(a) + v.y * std::cos(a)};
}

TEST_F(AimMotion, ReflectionMirrorsOffTheRightWallAndTurnsTenDegreesMoreOffTheLeft) {
  ASSERT_TRUE(playLevel({{{1, 2, 3}}}));
  struct Case {
    const char* wall;
    float aimX;
    float extraTurn;
  } cases[] = {{"RightBorder", 6.f, 0.f}, {"LeftBorder", -6.f, 10.f}, {"RightBorder", 9.f, 0.f}, {"LeftBorder", -9.f, 10.f}};
  for (const Case& c : cases) {
    Vec2 w0 = catapult();
    Vec2 aim = w0 + Vec2{c.aimX, 4.f};
    aimAt(aim);
    // The tiny second move makes the pointer count as moving. At these distances it changes the
    // direction by far less than the 2e-3 tolerance, so `want` can still be worked out from `aim`.
    aimAt(aim + Vec2{0.f, 0.001f});
    const auto& wp = pv::AimLine::waypoints;
    pv::LevelController& m = ctrl();
    EXPECT_NEAR(m.collidingPoints[0].x, wallInnerX(c.wall), 1e-3f) << c.wall << " " << c.aimX;
    Vec2 in = (aim - w0).normalized();
    // The mirror flips only x, then the extra turn is applied. For aimX -6, `in` is about (-0.832,
    // 0.555), its mirror (0.832, 0.555), and ten degrees clockwise makes it (0.916, 0.402), a
    // flatter path.
    Vec2 want = turnedClockwise({-in.x, in.y}, c.extraTurn);
    // With the border flag set, `wp[2]` is read as an end point and needs `wp[1]` subtracted.
    // Without it, `wp[2]` is read as the direction itself.
    Vec2 got = m.touchTheBorder[0] ? (wp[2] - wp[1]).normalized() : wp[2].normalized();
    EXPECT_NEAR(got.x, want.x, 2e-3f) << c.wall << " " << c.aimX;
    EXPECT_NEAR(got.y, want.y, 2e-3f) << c.wall << " " << c.aimX;
    cancelAim();
  }
}

TEST_F(AimMotion, DotsSlideTowardsTheNextDotWhileThePointerRests) {
  ASSERT_TRUE(playLevel({{{1, 2, 3}}}));
  Vec2 aim = catapult() + Vec2{0.f, 6.f};
  aimAt(aim);
  aimAt(aim + Vec2{0.01f, 0.f});
  pv::LinePoint* dot = line().pointers[0][1].get();
  Vec2 start = dot->startPoint, next = dot->nextPoint;
  ASSERT_GT(Vec2::distance(start, next), 0.5f);
  // At 1/60 s a frame this is 5 / 60, about 0.083 units.
  const float step = 5.f * engine->time().deltaTime;
  for (int k = 1; k <= 4; ++k) {
    aimAt(aim + Vec2{0.01f, 0.f});  // held still: the dots are not re-placed
    EXPECT_EQ(dot->startPoint, start);
    // The `aimAt` that placed the dots has already moved them one step, so after k frames held
    // still a dot is k + 1 steps from its start.
    EXPECT_NEAR(Vec2::distance(dot->object().position(), start), step * float(k + 1), 1e-3f) << k;
  }
  // Dot i sits 1 / 1.5 from dot i + 1: it gets there in 8 frames of 1/60 s and starts again.
  for (int k = 0; k < 4; ++k) aimAt(aim + Vec2{0.01f, 0.f});
  // That makes 1 + 4 + 4 = 9 steps, past the 8 that span the gap, so the dot is back within one
  // step of its start.
  EXPECT_LT(Vec2::distance(dot->object().position(), start), step + 1e-3f);
  EXPECT_TRUE(dot->shown());
}

TEST_F(AimMotion, QueueHooksRouteToTheBubblesBouncer) {
  ASSERT_TRUE(playLevel({{{1, 2, 3}}}));
  EXPECT_TRUE(pv::queueBubbleMoves().bounceToCatapult.installed());
  pv::Ball* b = ctrl().catapultBubble();
  ASSERT_NE(b, nullptr);
  // Nothing in this test has called `QueueMover::of` yet, so the mover must already be on the
  // bubble once the level plays.
  EXPECT_NE(b->object().getComponent<pv::QueueMover>(), nullptr);
  EXPECT_TRUE(b->newBall);
}

TEST_F(AimMotion, MoveIntoTheCatapultMakesTheBubbleLaunchableOnlyWhenItEnds) {
  ASSERT_TRUE(playLevel({{{1, 2, 3}}}));
  pv::Ball* b = ctrl().createFirstBall({-2.f, -6.f});
  ASSERT_NE(b, nullptr);
  pv::Ref<pv::Ball> ref(b);
  Vec2 dest{1.f, -5.f};
  pv::GridCell::waitForAnim = true;
  pv::QueueMover::of(*b).bounceToCatapult(dest);
  EXPECT_FALSE(pv::GridCell::waitForAnim) << "cleared as soon as the move starts";
  // Raised again by hand, so that finding it false at the end shows that the end of the move
  // clears it too, not just the start.
  pv::GridCell::waitForAnim = true;
  // The two waits bracket the end of the move: still under way at 0.25 s, finished by 0.35 s.
  seconds(0.25);
  ASSERT_TRUE(ref);
  EXPECT_FALSE(b->newBall);
  EXPECT_TRUE(pv::GridCell::waitForAnim);
  seconds(0.1);
  EXPECT_TRUE(b->newBall);
  EXPECT_FALSE(pv::GridCell::waitForAnim);
  EXPECT_NEAR(Vec2::distance(b->object().position(), dest), 0.f, 1e-4f);
}

TEST_F(AimMotion, MovesBetweenOtherSlotsDependOnTheLevelState) {
  ASSERT_TRUE(playLevel({{{1, 2, 3}}}));
  struct Case {
    pv::LevelState state;
    double after;
    bool arrived;
  } cases[] = {{pv::LevelState::Playing, 0.2, false},
               {pv::LevelState::Playing, 0.35, true},
               {pv::LevelState::WinProcess, 1.0 / 60.0, true},
               {pv::LevelState::Pause, 1.0, false}};
  for (const Case& c : cases) {
    pv::Ball* b = ctrl().createFirstBall({-3.f, -6.5f});
    ASSERT_NE(b, nullptr);
    Vec2 from = b->object().position(), dest{-1.f, -6.f};
    // The state is requested before the move begins, and each case gets a new bubble, so no case
    // inherits a half-finished move.
    pv::LevelStateMachine::requestStatus(c.state);
    pv::QueueMover::of(*b).bounceTo(dest);
    seconds(c.after);
    float left = Vec2::distance(b->object().position(), dest);
    if (c.arrived) {
      EXPECT_NEAR(left, 0.f, 1e-4f) << int(c.state) << " " << c.after;
    } else {
      EXPECT_GT(left, 0.1f) << int(c.state) << " " << c.after;
    }
    if (c.state == pv::LevelState::Pause) {
      EXPECT_EQ(b->object().position(), from);
    }
    EXPECT_FALSE(b->newBall) << "only the move into the catapult makes a bubble launchable";
  }
}

}  // namespace
