// The shot: release, launch, flight, reflection and snapping into a free cell, through the real
// "game" scene and pointer input.
#include <gtest/gtest.h>

#include "flight/flight_fixture.h"

namespace {
using ctrltest::LevelSpec;
using pv::Vec2;

// Two full rows of 11 cells. No two neighbours within a row share a code, and row 2 is the first
// empty one, which is where a straight shot at row 1 is expected to land.
LevelSpec flightTwoRows() { return {{{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}, {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2}}}; }

struct Flight : flighttest::FlightFixture {};

TEST_F(Flight, ReleaseLaunchesTheCatapultBubbleAndSpendsAMove) {
  ASSERT_TRUE(playLevel(flightTwoRows()));
  float moves = pv::LevelRecord::limitAmount();
  pv::Ball* target = fieldAt(1, 5);
  ASSERT_NE(target, nullptr);
  // shoot() fetches the catapult bubble before it aims, so b stays the fired bubble even after the
  // next one takes its place.
  pv::Ball* b = shoot(target->object().position());
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->launched);
  EXPECT_TRUE(b->setTarget);
  EXPECT_EQ(status(), pv::LevelState::BlockedGame);
  EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), moves - 1.f);
  // The same handle blocks a second launch while it is set; the widget test below sets it by hand
  // to show that.
  EXPECT_EQ(ctrl().newBall2, b->objectHandle());
}

TEST_F(Flight, StraightShotSnapsIntoTheFreeCellBelowTheAimedBubble) {
  ASSERT_TRUE(playLevel(flightTwoRows()));
  pv::Ball* target = fieldAt(1, 5);
  ASSERT_NE(target, nullptr);
  // Copied before the shot, so the distance check does not depend on the aimed bubble still being
  // there.
  Vec2 t = target->object().position();
  pv::Ball* b = shoot(t);
  bool ok = runUntil([&] { return attached(b); }, 5.0);
  ASSERT_TRUE(ok) << "layer " << b->object().layer() << ", still searching " << b->findingCell;
  EXPECT_EQ(b->object().tag(), "Ball");
  EXPECT_EQ(b->square->row, 2);
  EXPECT_LT(Vec2::distance(b->object().position(), t), 1.2f) << "it sits next to the bubble it was aimed at";
  EXPECT_EQ(b->object().position(), b->square->object().position());
  int holding = 0;
  // attached() only follows the link from the bubble to its own cell, so the whole grid is scanned
  // for other cells still pointing at it. Null grid entries are skipped.
  for (const auto& sq : pv::GridBuilder::Instance->squares)
    if (sq && sq->busy.get() == b) ++holding;
  EXPECT_EQ(holding, 1) << "cells the bubble flew through do not keep it";
  // The shot resolves and the next bubble reaches the catapult.
  ASSERT_TRUE(runUntil([&] { return status() == pv::LevelState::Playing && ctrl().catapultBubble() &&
                                    ctrl().catapultBubble() != b; }, 5.0));
}

TEST_F(Flight, ShotOffTheRightWallLandsNextToTheTracedBubble) {
  ASSERT_TRUE(playLevel({{{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}));
  pv::Ball* target = fieldBubbles().at(0);
  Vec2 t = target->object().position();
  float wall = wallInnerX("RightBorder");
  // Mirrors the target's x in the wall: with the wall at 3 and the target at -2, the aim point is
  // at 8. A straight line to that point crosses the wall, and its reflection passes through the
  // target.
  Vec2 mirrored{2.f * wall - t.x, t.y};
  pv::Ball* b = ctrl().catapultBubble();
  aimAt(mirrored);
  // The two aiming steps of shoot() are written out here because the traced line has to be
  // inspected before the release.
  aimAt(mirrored + Vec2{0.f, 0.001f});
  ASSERT_EQ(ctrl().ballOnLine[0].get(), target);
  ASSERT_TRUE(ctrl().touchTheBorder[0]);
  release();
  ASSERT_TRUE(runUntil([&] { return attached(b); }, 5.0));
  EXPECT_LT(Vec2::distance(b->object().position(), t), 1.2f);
}

TEST_F(Flight, EmptyFieldShotAttachesAtTheTopWall) {
  // The only bubble sits in the last column, out of the way of a shot straight up, so the flight
  // has to end at the top and take a cell in row 0.
  ASSERT_TRUE(playLevel({{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}}));
  pv::Ball* b = ctrl().catapultBubble();
  Vec2 c = catapult();
  aimAt(c + Vec2{0.f, 5.f});
  aimAt(c + Vec2{0.f, 5.001f});
  release();
  ASSERT_TRUE(runUntil([&] { return attached(b); }, 5.0));
  EXPECT_EQ(b->square->row, 0);
}

TEST_F(Flight, LastMoveIsSpentAndTheShotStillAttaches) {
  LevelSpec l = flightTwoRows();
  // With a limit of 1 the shot brings the amount to 0 at launch, while the bubble is still in
  // flight.
  l.moves = 1;
  ASSERT_TRUE(playLevel(l));
  pv::Ball* b = shoot(fieldAt(1, 3)->object().position());
  EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), 0.f);
  ASSERT_TRUE(runUntil([&] { return attached(b); }, 5.0));
}

TEST_F(Flight, ReleaseOutsidePlayingOrBelowTheLineLaunchesNothing) {
  ASSERT_TRUE(playLevel(flightTwoRows()));
  float moves = pv::LevelRecord::limitAmount();
  // Fetched once for all three cases: as long as nothing launches, the same bubble stays on the
  // catapult.
  pv::Ball* b = ctrl().catapultBubble();
  // Below the aiming line's lower height.
  shoot(catapult() + Vec2{0.5f, -0.5f});
  EXPECT_FALSE(b->launched);
  // Blocked by the controller.
  pv::LevelController::stopControl = true;
  shoot(fieldAt(1, 5)->object().position());
  EXPECT_FALSE(b->launched);
  // Cleared before the next case, so that only the status can hold back the third release.
  pv::LevelController::stopControl = false;
  // Not in Playing.
  setStatus(pv::LevelState::WaitForPopup);
  frames(1);
  shoot(fieldAt(1, 5)->object().position());
  EXPECT_FALSE(b->launched);
  EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), moves);
}

TEST_F(Flight, ReleaseOverAWidgetOrWhileAShotIsOpenLaunchesNothing) {
  ASSERT_TRUE(playLevel(flightTwoRows()));
  pv::Ball* b = ctrl().catapultBubble();
  Vec2 aim = fieldAt(1, 5)->object().position();
  aimAt(aim);
  // Switched on after the aim is set, so the press begins on the field and only its end is over a
  // widget.
  engine->input().setOverUiTest([](Vec2) { return true; });
  release();
  engine->input().setOverUiTest([](Vec2) { return false; });
  EXPECT_FALSE(b->launched) << "over a widget";
  // The handle of any existing object will do to make a shot look open; the border is simply at
  // hand.
  ctrl().newBall2 = scene().find("TopBorder")->handle();
  shoot(aim);
  EXPECT_FALSE(b->launched) << "the previous shot is still recorded";
  ctrl().newBall2 = {};
  // The same aim launches once both obstacles are gone, which shows that the aim was not what
  // stopped the earlier releases.
  shoot(aim);
  EXPECT_TRUE(b->launched);
}

TEST_F(Flight, SpeedStaysInsideTheWindowAndReflectionsAreSpacedOut) {
  ASSERT_TRUE(playLevel({{{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}));
  pv::Ball* target = fieldBubbles().at(0);
  Vec2 t = target->object().position();
  float wall = wallInnerX("RightBorder");
  pv::Ball* b = shoot({2.f * wall - t.x, t.y});
  ASSERT_TRUE(b->touchTheBorder);
  bool reflected = false;
  // Runs one frame at a time to sample the speed, for at most 600 frames or until the flight ends.
  for (int i = 0; i < 600 && b->setTarget; ++i) {
    engine->frame();
    // The frame just run may have ended the flight, so this is checked again before the body is
    // read.
    if (!b->setTarget) break;
    pv::Rigidbody2D* body = b->rb.get();
    ASSERT_NE(body, nullptr);
    float v = body->velocity().length();
    // Frames 0 to 2 are left out of the speed check; from then on the window is 15 to 20, with
    // 0.001 of slack.
    if (i > 2) {
      EXPECT_LE(v, 20.001f) << i;
      // The reflection itself aims at speed 10; the next physics step lifts it to 15.
      if (!b->touchedSide) {
        EXPECT_GE(v, 14.999f) << i;
      }
    }
    // Remembered across frames, so the final check does not need the flag to be still set when the
    // flight ends.
    if (b->touchedSide) reflected = true;
  }
  EXPECT_TRUE(reflected);
  ASSERT_TRUE(runUntil([&] { return attached(b); }, 5.0));
}

TEST_F(Flight, AQueueBubblePushedAfterAWinLeavesTaggedForRemoval) {
  ASSERT_TRUE(playLevel(flightTwoRows()));
  pv::Ball* b = ctrl().catapultBubble();
  b->pushBallAfterWin();
  EXPECT_EQ(b->object().tag(), "Destroy");
  EXPECT_TRUE(b->setTarget);
  // The x may fall anywhere from -3 to 2, so only its range is checked, while y must be exactly 2.
  EXPECT_GE(b->target.x, -3.f);
  EXPECT_LE(b->target.x, 2.f);
  EXPECT_EQ(b->target.y, 2.f);
}

}  // namespace
