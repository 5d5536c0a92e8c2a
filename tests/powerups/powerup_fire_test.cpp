// Powerups going off: fire and triple around their bubble, water along a row (the row a shot was
// aimed at, or the bubble's own row inside the grid), the powerups a landing sets off beside it,
// and completions that outlive their bubble.
#include <gtest/gtest.h>

#include <set>

#include "powerups/powerups_fixture.h"

namespace {
using namespace powtest;
using pv::Ball;
using pv::Ref;
using pv::Vec2;

struct PowerupFire : PowerupsFixture {
  LevelSpec noWin(std::vector<std::vector<int>> rows) {
    LevelSpec l{std::move(rows)};
    l.star1 = l.star2 = l.star3 = 100000;  // clearing bubbles must not end the level here
    l.colorLimit = 6;
    return l;
  }
  std::vector<Ref<Ball>> rowBubbles(int row) {
    std::vector<Ref<Ball>> out;
    for (Ball* b : fieldBubbles())
      if (b->square && b->square->row == row) out.emplace_back(b);
    return out;
  }
  static bool untouched(const Ref<Ball>& b) { return b && !b->destroyStarted && !b->falling; }
};

TEST_F(PowerupFire, FireAndTripleClearTheirRadiusAndOnlyFireDropsItsBadgeFirst) {
  struct Case {
    int code;
    int radius;
    size_t cleared;  // the bubble's own cell and its rings, in the middle of a full field
    bool badgeGoesFirst;
  };
  for (Case c : {Case{kFire, 2, 1 + 6 + 12, true}, Case{kTriple, 1, 1 + 6, false}}) {
    SCOPED_TRACE(c.code);
    auto rows = mixedRows(9);
    rows[4][5] = c.code;
    ASSERT_TRUE(playLevel(noWin(rows)));
    Ball* power = at(4, 5);
    ASSERT_NE(power, nullptr);
    ASSERT_EQ(overlays(*power).size(), 1u);
    pv::ObjectHandle badge = overlays(*power).front()->handle();

    std::set<Ball*> area;
    for (pv::GridCell* sq : pv::GridBuilder::Instance->cellsAround(power->square.get(), c.radius))
      if (Ball* b = sq->busy.get()) area.insert(b);
    ASSERT_EQ(area.size(), c.cleared);
    std::vector<Ref<Ball>> inside(area.begin(), area.end()), outside;
    for (Ball* b : fieldBubbles())
      if (!area.count(b)) outside.emplace_back(b);

    int done = 0;
    power->executePowerup([&] { ++done; });
    EXPECT_EQ(!badge, c.badgeGoesFirst) << "the fire badge goes before the explosion";
    EXPECT_TRUE(power->executed);
    ASSERT_TRUE(runUntil([&] { return done > 0; }, 4.0));
    EXPECT_EQ(done, 1);
    for (const Ref<Ball>& b : inside) EXPECT_FALSE(b) << "a bubble within the radius stays";
    for (const Ref<Ball>& b : outside) EXPECT_TRUE(untouched(b)) << "a bubble beyond the radius was hit";
  }
}

TEST_F(PowerupFire, AShotWaterClearsTheRowItWasAimedAt) {
  // Row 3 holds a bubble under the field, with one more hanging below it in row 4, and four at the
  // edges. The shot aimed at the row-3 bubble lands below it, beside the row-4 one: the shot's own
  // surroundings name row 4, only the aim names row 3.
  auto rows = mixedRows(3);
  rows.push_back({1, 2, 0, 0, 5, 0, 0, 0, 0, 4, 5});
  rows.push_back({0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(playLevel(noWin(rows)));
  std::vector<Ref<Ball>> row3 = rowBubbles(3), above;
  for (int r = 0; r < 3; ++r)
    for (const Ref<Ball>& b : rowBubbles(r)) above.push_back(b);
  ASSERT_EQ(row3.size(), 5u);
  ctrl().setPower(pv::Powerups::WATER);
  Ref<Ball> shot = ctrl().catapultBubble();
  const Vec2 aim = cellPos(3, 4) + Vec2{0.25f, -0.1f};
  aimAt(aim);
  aimAt(aim + Vec2{0.f, 0.001f});
  ASSERT_EQ(ctrl().ballOnLine[0].get(), at(3, 4));
  release();
  ASSERT_TRUE(runUntil([&] { return !shot && shotResolved(); }, 6.0));
  for (const Ref<Ball>& b : row3) EXPECT_FALSE(b) << "the aimed row is cleared from wall to wall";
  for (const Ref<Ball>& b : above) EXPECT_TRUE(b) << "rows above the aimed one stay";
  EXPECT_FALSE(anyMarker());
  EXPECT_GE(plays("wave"), 1);
}

TEST_F(PowerupFire, AWaterPoppedInsideTheGridClearsItsOwnRow) {
  auto rows = mixedRows(4);
  rows[2][5] = kWater;
  ASSERT_TRUE(playLevel(noWin(rows)));
  std::vector<Ref<Ball>> row2 = rowBubbles(2), row0 = rowBubbles(0), row1 = rowBubbles(1);
  ASSERT_EQ(row2.size(), 11u);
  bool done = false;
  ctrl().destroyBallsArray({Ref<Ball>(at(2, 5))}, 0.00001f, false, [&] { done = true; });
  ASSERT_TRUE(runUntil([&] { return done; }, 1.0));
  ASSERT_TRUE(runUntil([&] { return shotResolved() && !anyMarker(); }, 6.0));
  for (const Ref<Ball>& b : row2) EXPECT_FALSE(b) << "its own row goes";
  for (const Ref<Ball>& b : row0) EXPECT_TRUE(untouched(b));
  for (const Ref<Ball>& b : row1) EXPECT_TRUE(untouched(b));
}

TEST_F(PowerupFire, APlainBubbleLandingBesideTwoPowerBubblesFiresBoth) {
  auto rows = mixedRows(1);
  rows[0][4] = kTriple;
  rows[0][5] = kTriple;
  ASSERT_TRUE(playLevel(noWin(rows)));
  Ref<Ball> a = at(0, 4), b = at(0, 5);
  // Both go off when the shot lands between them, and the shot settles normally afterwards. Aimed
  // at the left one, it touches it on its right half and settles in (1, 4), under both.
  Ref<Ball> shot = shoot(kBlue, cellPos(0, 4));
  // Attached and past its landing checks (they clear `newBall`).
  ASSERT_TRUE(runUntil([&] { return !shot || (shot->square && !shot->newBall); }, 3.0));
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->square->row, 1);
  EXPECT_TRUE(a && a->executed);
  EXPECT_TRUE(b && b->executed);
  ASSERT_TRUE(runUntil([&] { return shotResolved() && !anyMarker(); }, 8.0));
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST_F(PowerupFire, TheLandingCallbackRunsOncePerPowerBubbleItSetsOff) {
  struct Case {
    std::vector<int> row0;  // row 1 holds the landed plain bubble at column 4
    int calls;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5}, 1},                     // nothing to set off: once, at once
      {{1, 2, 3, 4, kTriple, kTriple, 1, 2, 3, 4, 5}, 2},         // two above it
      {{1, 2, 3, 4, kFire, 6, 1, 2, 3, 4, 5}, 1},                 // one
  };
  for (const Case& c : cases) {
    auto rows = std::vector<std::vector<int>>{c.row0, {0, 0, 0, 0, kGreen, 0, 0, 0, 0, 0, 0}};
    ASSERT_TRUE(playLevel(noWin(rows)));
    Ball* landed = at(1, 4);
    ASSERT_NE(landed, nullptr);
    int calls = 0;
    landed->executePowerupsAround([&] { ++calls; });
    if (c.calls == 1 && c.row0[4] < 20) {
      EXPECT_EQ(calls, 1) << "without power bubbles it answers at once";
    }
    ASSERT_TRUE(runUntil([&] { return calls >= c.calls && !anyMarker(); }, 6.0));
    seconds(1.0);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(PowerupFire, ACompletionArrivingAfterItsBubbleIsGoneTouchesNothing) {
  for (int code : {kWater, kGrow}) {
    SCOPED_TRACE(code);
    auto rows = mixedRows(4);
    rows[2][5] = code;
    ASSERT_TRUE(playLevel(noWin(rows)));
    Ref<Ball> power = at(2, 5);
    int done = 0;
    power->executePowerup([&] { ++done; });
    // The bubble goes while its effect still runs (the vine removes its own bubble at once); the
    // effect's end must only answer.
    if (power) scene().destroyImmediate(&power->object());
    ASSERT_FALSE(power);
    ASSERT_TRUE(runUntil([&] { return done > 0; }, 5.0));
    seconds(0.5);
    EXPECT_EQ(done, 1);
    // A bubble without a cell only answers.
    Ref<Ball> other = at(0, 0);
    other->square = {};
    int answered = 0;
    other->executePowerup([&] { ++answered; });
    EXPECT_EQ(answered, 1);
  }
}

}  // namespace
