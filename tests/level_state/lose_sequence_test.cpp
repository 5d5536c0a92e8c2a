// The lose sequence: the out-of-moves notice for 1.5 s, then the offer only for a player still
// without moves.
#include <gtest/gtest.h>

#include "state_fixture.h"

namespace pvtest {
namespace {

using pv::LevelStateMachine;
using pv::LevelState;

// One engine serves all three cases, and a scene reload gives each one a fresh state machine. The
// clock is virtual, so the checks can sit just before and just after the 1.5 s limit.
TEST_F(StateFixture, TheOfferComesOnlyIfTheMovesAreStillSpentAfterTheNotice) {
  struct Case {
    const char* name;
    float movesGiven;   // moves added 1 s into the notice; 0: none
    LevelState after;
  };
  const Case cases[] = {
      {"no moves", 0.f, LevelState::PreFailed},
      {"moves bought meanwhile", 5.f, LevelState::OutOfMoves},
      {"a fraction of a move", 0.5f, LevelState::OutOfMoves},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    changes.clear();
    loadLevel();
    pv::LevelRecord::limitAmount(0);
    ge().setStatus(LevelState::Playing);
    // Recorded plays add up over the cases, so the sound is compared with a count taken just
    // before the change.
    int soundsBefore = plays("OutOfMoves");
    ge().setStatus(LevelState::OutOfMoves);
    EXPECT_EQ(plays("OutOfMoves"), soundsBefore + 1);
    EXPECT_TRUE(shown("Canvas/OutOfMoves"));
    EXPECT_TRUE(characterAnim().GetBool("Lose"));

    seconds(1.0);
    if (c.movesGiven > 0) pv::LevelRecord::limitAmount(c.movesGiven);
    // This makes 1.45 s since the notice appeared, so it must still be up even if moves were added
    // at 1 s.
    seconds(0.45);
    EXPECT_EQ(status(), LevelState::OutOfMoves);
    EXPECT_TRUE(shown("Canvas/OutOfMoves"));
    // Now 1.55 s have passed and the amount has been checked. Anything above zero, even 0.5,
    // withholds the offer.
    seconds(0.1);
    EXPECT_FALSE(shown("Canvas/OutOfMoves"));
    EXPECT_EQ(status(), c.after);
    seconds(1);
    EXPECT_EQ(status(), c.after);
  }
}

TEST_F(StateFixture, TheLoseSequenceEndsWithItsStateMachine) {
  loadLevel();
  pv::LevelRecord::limitAmount(0);
  // Taken before the sequence starts, so equality afterwards means that its routine ended with the
  // object.
  size_t before = engine->routines().count();
  ge().setStatus(LevelState::OutOfMoves);
  seconds(0.7);
  scene().destroy(scene().find("GameEvent0"));
  frames(1);
  EXPECT_EQ(engine->routines().count(), before);
  // With the 0.7 s above this goes well past 1.5 s, when a surviving routine would have stored
  // PreFailed.
  seconds(3);
  for (auto& c : changes) EXPECT_NE(c.second, LevelState::PreFailed);
}

TEST_F(StateFixture, OutOfMovesWithoutANoticeObjectStillOffersMoves) {
  load("game", [](pv::Scene& s) { s.createObject("GameEvent").addComponent<LevelStateMachine>(); });
  pv::LevelRecord::limitAmount(0);
  ge().setStatus(LevelState::OutOfMoves);
  seconds(1.6);
  EXPECT_EQ(status(), LevelState::PreFailed);
}

}  // namespace
}  // namespace pvtest
