// The lose sequence: the out-of-moves notice for 1.5 s, then the offer only for a player still
// without moves.
#include <gtest/gtest.h>

#include "state_fixture.h"

namespace pvtest {
namespace {

using pv::GameEvent;
using pv::GameState;

TEST_F(StateFixture, TheOfferComesOnlyIfTheMovesAreStillSpentAfterTheNotice) {
  struct Case {
    const char* name;
    float movesGiven;   // moves added 1 s into the notice; 0: none
    GameState after;
  };
  const Case cases[] = {
      {"no moves", 0.f, GameState::PreFailed},
      {"moves bought meanwhile", 5.f, GameState::OutOfMoves},
      {"a fraction of a move", 0.5f, GameState::OutOfMoves},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    changes.clear();
    loadLevel();
    pv::LevelData::LimitAmount(0);
    ge().GameStatus(GameState::Playing);
    int soundsBefore = plays("OutOfMoves");
    ge().GameStatus(GameState::OutOfMoves);
    EXPECT_EQ(plays("OutOfMoves"), soundsBefore + 1);
    EXPECT_TRUE(shown("Canvas/OutOfMoves"));
    EXPECT_TRUE(characterAnim().GetBool("Lose"));

    seconds(1.0);
    if (c.movesGiven > 0) pv::LevelData::LimitAmount(c.movesGiven);
    seconds(0.45);
    EXPECT_EQ(status(), GameState::OutOfMoves);
    EXPECT_TRUE(shown("Canvas/OutOfMoves"));
    seconds(0.1);
    EXPECT_FALSE(shown("Canvas/OutOfMoves"));
    EXPECT_EQ(status(), c.after);
    seconds(1);
    EXPECT_EQ(status(), c.after);
  }
}

TEST_F(StateFixture, TheLoseSequenceEndsWithItsStateMachine) {
  loadLevel();
  pv::LevelData::LimitAmount(0);
  size_t before = engine->routines().count();
  ge().GameStatus(GameState::OutOfMoves);
  seconds(0.7);
  scene().destroy(scene().find("GameEvent0"));
  frames(1);
  EXPECT_EQ(engine->routines().count(), before);
  seconds(3);
  for (auto& c : changes) EXPECT_NE(c.second, GameState::PreFailed);
}

TEST_F(StateFixture, OutOfMovesWithoutANoticeObjectStillOffersMoves) {
  load("game", [](pv::Scene& s) { s.createObject("GameEvent").addComponent<GameEvent>(); });
  pv::LevelData::LimitAmount(0);
  ge().GameStatus(GameState::OutOfMoves);
  seconds(1.6);
  EXPECT_EQ(status(), GameState::PreFailed);
}

}  // namespace
}  // namespace pvtest
