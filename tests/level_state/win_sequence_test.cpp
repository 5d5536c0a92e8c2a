// The win sequence: bonus shots for the moves left, the field cleared, the results stored once,
// WinBanner then WinMenu; and what happens when its state machine goes away in the middle of it.
#include <gtest/gtest.h>

#include "state_fixture.h"

namespace pvtest {
namespace {

using pv::LevelStateMachine;
using pv::LevelState;

struct WinSequence : StateFixture {
  // WinProcess stores the first results on entry, so moves, stars and score have to be set before
  // this is called.
  void win() {
    ge().setStatus(LevelState::Playing);
    ge().setStatus(LevelState::WinProcess);
  }
  // Searches the stored changes instead of the current state, so it also finds a state that was
  // passed through, and it works after the state machine is gone.
  bool reached(LevelState s) {
    for (auto& c : changes)
      if (c.second == s) return true;
    return false;
  }
};

TEST_F(WinSequence, FourMovesLeftBecomeFourBonusShotsAndTheLevelEndsInTheWinMenu) {
  // Both values must be stored before the scene loads, because the economy reads them when it
  // wakes.
  prefs().setInt("Lauched", 1);
  prefs().setInt("Lifes", 2);
  LevelSceneParts parts;
  parts.fieldBubbles = 3;
  parts.catapultBubble = true;
  loadLevel(parts);
  pv::LevelRecord::limitAmount(4);
  level().stars = 2;
  level().score = 1234;
  win();

  // The stored 2 lives plus the one given back on entering WinProcess.
  EXPECT_EQ(pv::Economy::lives, 3);
  EXPECT_TRUE(shown("Canvas/LevelCleared"));
  // The music object is destroyed at once, not merely silenced.
  EXPECT_EQ(scene().find("Music"), nullptr);
  EXPECT_EQ(plays("winSound"), 1);

  ASSERT_TRUE(runUntil([&] { return status() == LevelState::WinMenu; }));
  const auto& shots = level().bonusShots;
  ASSERT_EQ(shots.size(), 4u);
  for (size_t i = 0; i < shots.size(); ++i) {
    // The move is taken off before the bubble is pushed: starting from 4, the shots see 3, 2, 1
    // and 0 moves left.
    EXPECT_FLOAT_EQ(shots[i].movesAfter, float(3 - int(i)));
    if (i > 0) {
      // The small allowance absorbs rounding in the summed frame times; shots are otherwise at
      // least 0.1 s apart.
      EXPECT_GE(shots[i].time - shots[i - 1].time, 0.1 - 1e-6) << i;
    }
  }
  EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), 0.f);
  EXPECT_GE(level().falls, 3);                 // the resting field bubbles
  EXPECT_EQ(level().pushes, 5);                // four bonus shots and the catapult bubble
  EXPECT_EQ(scene().findWithTag("Ball"), nullptr);

  EXPECT_EQ(prefs().getInt("Won"), 1);
  EXPECT_EQ(prefs().getInt("Level.007.StarsCount"), 2);
  EXPECT_EQ(prefs().getInt("Score7"), 1234);
  EXPECT_FALSE(prefs().hasPending());
  EXPECT_EQ(plays("aplauds"), 1);
  EXPECT_FALSE(shown("Canvas/LevelCleared"));
  EXPECT_TRUE(characterAnim().GetBool("Win"));

  std::vector<LevelState> targets;
  for (auto& c : changes) targets.push_back(c.second);
  EXPECT_EQ(targets, (std::vector<LevelState>{LevelState::Playing, LevelState::WinProcess, LevelState::WinBanner,
                                             LevelState::WinMenu}));
  EXPECT_EQ(level().boostResets, 1);
}

TEST_F(WinSequence, TheWinIsStoredTheMomentItBeginsAndRisesWithTheBonusShots) {
  LevelSceneParts parts;
  parts.catapultBubble = true;
  loadLevel(parts);
  pv::LevelRecord::limitAmount(5);
  level().stars = 1;
  level().score = 300;
  win();
  // The game may be closed from here on: the level is on the map and its reward is owed.
  EXPECT_EQ(prefs().getInt("Level.007.StarsCount"), 1);
  EXPECT_EQ(prefs().getInt("Score7"), 300);
  EXPECT_EQ(prefs().getInt("LevelRewardOwed"), 1);
  EXPECT_FALSE(prefs().hasPending()) << "saved at once";
  EXPECT_EQ(prefs().getInt("Won"), 0) << "the map takes note only of a finished sequence";

  seconds(2.5);  // among the bonus shots, which add score and a star
  ASSERT_EQ(status(), LevelState::WinProcess);
  level().score = 2600;
  level().stars = 2;
  // Two frames are enough for the sequence to see the higher values and save them, without waiting
  // for its end.
  frames(2);
  EXPECT_EQ(prefs().getInt("Level.007.StarsCount"), 2);
  EXPECT_EQ(prefs().getInt("Score7"), 2600);
  // The reward owed follows the stars, from 1 to 2. It is replaced and not added up, or it would
  // read 3.
  EXPECT_EQ(prefs().getInt("LevelRewardOwed"), 2);
  EXPECT_FALSE(prefs().hasPending());

  ASSERT_TRUE(runUntil([&] { return status() == LevelState::WinMenu; }));
  EXPECT_EQ(prefs().getInt("Level.007.StarsCount"), 2);
  EXPECT_EQ(prefs().getInt("LevelRewardOwed"), 2) << "the level-complete window pays it";
}

TEST_F(WinSequence, TheSequenceRunsOncePerStateMachine) {
  loadLevel();
  pv::LevelRecord::limitAmount(2);
  win();
  seconds(0.5);
  // Leaving WinProcess does not stop the running sequence, which still ends in WinMenu. Coming
  // back repeats the entry action, hence two boost resets, but the sequence itself is not started
  // again.
  ge().setStatus(LevelState::Playing);
  ge().setStatus(LevelState::WinProcess);  // boosts reset again, no second sequence
  EXPECT_EQ(level().boostResets, 2);
  ASSERT_TRUE(runUntil([&] { return status() == LevelState::WinMenu; }));
  // Leaves time for a second sequence to show itself through another sound or more shots than the
  // two moves allow.
  seconds(3);
  EXPECT_EQ(plays("winSound"), 1);
  EXPECT_EQ(plays("aplauds"), 1);
  EXPECT_EQ(level().bonusShots.size(), 2u);
}

TEST_F(WinSequence, TheBestStarsAndScoreOfALevelAreKept) {
  struct Case {
    int level;
    int storedStars, stars;  // -1: nothing stored yet
    int storedScore, score;
    const char* starsKey;
    const char* scoreKey;
    int expectStars, expectScore;
  };
  // Stars and score are compared with the stored best, and the higher value stays: 3 stars stored
  // against 2 earned remain 3. The stars key pads the level to three digits, so 7 becomes 007 and
  // 1234 stays whole, while the score key is not padded.
  const Case cases[] = {
      {7, 3, 2, 5000, 4000, "Level.007.StarsCount", "Score7", 3, 5000},
      {7, 2, 3, 4000, 5000, "Level.007.StarsCount", "Score7", 3, 5000},
      {7, -1, 1, -1, 900, "Level.007.StarsCount", "Score7", 1, 900},
      {7, 2, 2, 900, 900, "Level.007.StarsCount", "Score7", 2, 900},
      {123, -1, 2, -1, 10, "Level.123.StarsCount", "Score123", 2, 10},
      {1234, -1, 3, -1, 77, "Level.1234.StarsCount", "Score1234", 3, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " stars " << c.storedStars << "->" << c.stars);
    // All cases share one store, and several use level 7, so an earlier best would otherwise
    // decide a later case.
    prefs().deleteAll();
    if (c.storedStars >= 0) prefs().setInt(c.starsKey, c.storedStars);
    if (c.storedScore >= 0) prefs().setInt(c.scoreKey, c.storedScore);
    loadLevel();
    level().level = c.level;
    level().stars = c.stars;
    level().score = c.score;
    // No moves means no bonus shots, so the score set above is what gets stored.
    pv::LevelRecord::limitAmount(0);
    win();
    ASSERT_TRUE(runUntil([&] { return status() == LevelState::WinMenu; }));
    EXPECT_EQ(prefs().getInt(c.starsKey), c.expectStars);
    EXPECT_EQ(prefs().getInt(c.scoreKey), c.expectScore);
    EXPECT_EQ(prefs().getInt("Won"), 1);
  }
}

TEST_F(WinSequence, AStateMachineDestroyedMidSequenceLeavesNothingRunning) {
  struct Case {
    double after;  // seconds into the sequence
    bool immediate;
  };
  // The times fall at different points of the sequence, and both ways of destroying are used,
  // since a routine may be waiting on something else at each point.
  const Case cases[] = {{0.5, false}, {1.5, true}, {2.05, false}, {2.3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "destroyed after " << c.after << " s");
    changes.clear();
    LevelSceneParts parts;
    parts.fieldBubbles = 2;
    parts.catapultBubble = true;
    loadLevel(parts);
    pv::LevelRecord::limitAmount(6);
    // Counted after loading and before the win, so that only the sequence's own routines make the
    // difference.
    size_t before = engine->routines().count();
    win();
    EXPECT_GT(engine->routines().count(), before);
    seconds(c.after);
    pv::SceneObject* machine = scene().find("GameEvent0");
    if (c.immediate) scene().destroyImmediate(machine);
    else scene().destroy(machine);
    frames(1);
    EXPECT_EQ(engine->routines().count(), before);
    EXPECT_FALSE(LevelStateMachine::Instance);
    size_t shots = level().bonusShots.size();
    seconds(10);
    EXPECT_EQ(level().bonusShots.size(), shots);
    EXPECT_FALSE(reached(LevelState::WinBanner));
    // Won is written only near the end of the sequence, so an interrupted one leaves it unset.
    EXPECT_EQ(prefs().getInt("Won"), 0);
    EXPECT_EQ(plays("aplauds"), 0);
  }
}

}  // namespace
}  // namespace pvtest
