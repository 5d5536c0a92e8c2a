// The last move of a level whose shot sets off a fire blast: the move check waits until everything
// the shot set off has settled (the blast, the stone it reaches, what falls after it), so a blast
// that frees the last pet wins the level instead of running out of moves.
#include <gtest/gtest.h>

#include "powerups/powerups_fixture.h"

namespace {
using namespace powtest;
using pv::Ball;
using pv::LevelState;
using pv::Ref;
using pv::Vec2;

constexpr int kStone = 8;

struct LastMoveBlast : PowerupsFixture {
  /// One move, one pet, a star for almost any score.
  static LevelSpec oneMove(std::vector<std::vector<int>> rows) {
    LevelSpec l{std::move(rows)};
    l.moves = 1;
    l.star1 = 10;
    l.star2 = 100000;
    l.star3 = 200000;
    l.colorLimit = 6;
    return l;
  }
  /// Runs until the level is won or lost; the state it ended in.
  LevelState ending() {
    runUntil(
        [this] {
          const LevelState s = status();
          return s == LevelState::WinProcess || s == LevelState::OutOfMoves || s == LevelState::PreFailed ||
                 s == LevelState::WinMenu;
        },
        15.0);
    return status();
  }
};

// The shot lands under a fire bubble; the blast reaches a stone (which stays) and then the pet.
const std::vector<std::vector<int>> kFireBesideStoneAndPet = {
    {2, 3, 4, 5, 6, 2, 3, 4, 5, 6, 2},
    {0, 0, 0, 0, kFire, kStone, kPetRed, 0, 0, 0, 0},
};

TEST_F(LastMoveBlast, AFireBubbleSetOffByTheLastShotFreesTheLastPetAndWins) {
  ASSERT_TRUE(playLevel(oneMove(kFireBesideStoneAndPet)));
  ASSERT_EQ(pv::LevelRecord::limitAmount(), 1);
  ASSERT_NE(at(1, 5), nullptr);
  Ref<Ball> shot = shoot(kBlue, cellPos(1, 4) + Vec2{0.f, -0.2f});
  ASSERT_TRUE(shot);
  EXPECT_EQ(ending(), LevelState::WinProcess) << "the blast frees the last pet: the level is won";
  EXPECT_EQ(pv::LevelRecord::getTargetCount(), 1);
}

TEST_F(LastMoveBlast, AFireShotFromTheFullLampFreesTheLastPetAndWins) {
  // The shot itself carries the fire; it lands under the stone, the pet two cells beside it.
  const std::vector<std::vector<int>> rows = {
      {2, 3, 4, 5, 6, 2, 3, 4, 5, 6, 2},
      {0, 0, 0, 0, kStone, 5, 6, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, kPetRed, 0, 0, 0, 0},
  };
  ASSERT_TRUE(playLevel(oneMove(rows)));
  Ref<Ball> shot = shoot(kFire, cellPos(1, 4) + Vec2{0.f, -0.2f});
  ASSERT_TRUE(shot);
  EXPECT_EQ(ending(), LevelState::WinProcess) << "the fire shot frees the last pet: the level is won";
}

TEST_F(LastMoveBlast, ALastShotThatFreesNothingStillRunsOutOfMoves) {
  // The same field with the pet out of the blast's reach: the waiting ends, and the move check runs.
  const std::vector<std::vector<int>> rows = {
      {2, 3, 4, 5, 6, 2, 3, 4, 5, 6, kPetRed},
      {0, 0, 0, 0, kFire, kStone, 0, 0, 0, 0, 0},
  };
  ASSERT_TRUE(playLevel(oneMove(rows)));
  shoot(kBlue, cellPos(1, 4) + Vec2{0.f, -0.2f});
  EXPECT_EQ(ending(), LevelState::OutOfMoves);
  EXPECT_EQ(pv::LevelRecord::getTargetCount(), 0);
}

}  // namespace
