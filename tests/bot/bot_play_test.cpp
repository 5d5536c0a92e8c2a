// The level bot in the real "game" scene: it aims through the pointer and the aiming line, shoots
// what it planned, takes one shot per settled field, swaps when the next bubble is better, wins an
// easy level, and ends on a lost or unplayable one.
#include <gtest/gtest.h>

#include <fstream>

#include "bot/bot_fixture.h"
#include "bubbles/grid/grid_builder.h"

namespace {
using bottest::BotFixture;
using ctrltest::LevelSpec;

/// Six rows of four colours in patches, one pet high up. With `unreachableStars` the target never
/// completes (one star is out of reach), so every move is the bot's own shot.
LevelSpec botDeepPetLevel(int moves, bool unreachableStars = false) {
  LevelSpec l;
  l.rows = {{1, 1, 2, 2, 3, 3, 4, 4, 1, 1, 2},
            {2, 3, 3, 4, 4, 11, 1, 2, 2, 3, 3},
            {3, 4, 1, 1, 2, 2, 3, 3, 4, 4, 1},
            {4, 4, 2, 3, 3, 4, 1, 1, 2, 3, 4},
            {1, 2, 2, 3, 4, 4, 1, 2, 3, 3, 4},
            {2, 3, 4, 1, 1, 2, 2, 3, 4, 1, 1}};
  l.moves = moves;
  l.colorLimit = 4;
  l.star1 = 10;
  if (unreachableStars) {
    l.star1 = 1000000;
    l.star2 = 2000000;
    l.star3 = 3000000;
  }
  return l;
}

struct BotPlay : BotFixture {
  /// What one frame showed around a launch.
  struct BotFrameLog {
    bool pressed = false, held = false, released = false, drawing = false;
    bool launched = false;  // a move was spent in this frame
    bool settled = false;   // Playing, no shot open
  };
  std::vector<BotFrameLog> log;
  int targetMismatches = 0;

  /// Plays until the bot finishes, logging every frame and checking each launch against its plan.
  bool playLogged(pv::LevelBot& bot, double limit) {
    pv::Ref<pv::LevelBot> ref(&bot);
    float moves = pv::LevelRecord::limitAmount();
    double end = now() + limit;
    while (ref && !ref->finished()) {
      if (now() > end) return false;
      engine->frame();
      BotFrameLog f;
      const pv::Input& in = engine->input();
      f.pressed = in.pointerDownThisFrame();
      f.held = in.pointerHeld();
      f.released = in.pointerUpThisFrame();
      f.drawing = line().draw;
      pv::LevelController* ms = pv::LevelController::inst.get();
      f.settled = ms && status() == pv::LevelState::Playing && !ms->newBall;
      if (pv::LevelRecord::limitAmount() < moves) {
        f.launched = true;
        pv::SceneObject* flying = ms ? ms->newBall.get() : nullptr;
        pv::Ball* b = flying ? flying->getComponent<pv::Ball>() : nullptr;
        const pv::ShotOption& shot = ref->lastShot();
        if (!b || !ref->lastShotShown()) {
          ++targetMismatches;
        } else if (shot.kind != pv::ShotPath::Kind::Top) {
          if (b->targetBall.get() != shot.target.get()) ++targetMismatches;
          if (b->touchTheBorder != (shot.kind == pv::ShotPath::Kind::Bank)) ++targetMismatches;
        }
      }
      moves = pv::LevelRecord::limitAmount();
      log.push_back(f);
    }
    return bool(ref);
  }
};

TEST_F(BotPlay, AimsThroughThePointerAndShootsOncePerSettledField) {
  ASSERT_TRUE(playLevel(botDeepPetLevel(12, true)));
  pv::LevelBot& bot = addBot();
  ASSERT_TRUE(playLogged(bot, 600.0));
  const pv::BotResult& r = bot.result();
  EXPECT_TRUE(r.lost) << r.summary();
  EXPECT_EQ(r.movesUsed, 12) << r.summary();
  EXPECT_EQ(r.movesLimit, 12);
  EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), float(12 - r.movesUsed)) << "every shot spent one move";
  EXPECT_EQ(targetMismatches, 0) << "the launched bubble flies at the bubble the bot chose, as the line traced it";
  EXPECT_EQ(r.lineMismatches, 0) << r.summary();

  int launches = 0;
  bool settledSinceLaunch = true;
  int heldFrames = 0, drawnFrames = 0;
  for (const BotFrameLog& f : log) {
    if (f.pressed) heldFrames = drawnFrames = 0;
    if (f.held) ++heldFrames;
    if (f.held && f.drawing) ++drawnFrames;
    if (f.launched) {
      ++launches;
      EXPECT_TRUE(f.released) << "a shot leaves only on a release";
      EXPECT_TRUE(settledSinceLaunch) << "shot " << launches << " left before the previous one had settled";
      EXPECT_GE(heldFrames, bot.moveFrames + bot.holdFrames) << "the pointer was moved and held before the release";
      EXPECT_EQ(drawnFrames, heldFrames) << "the aiming line traced every held frame";
      settledSinceLaunch = false;
    }
    if (f.settled && !f.launched) settledSinceLaunch = true;
  }
  EXPECT_EQ(launches, r.movesUsed);
}

TEST_F(BotPlay, WinsAnEasyLevel) {
  LevelSpec l;
  l.rows = {{1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3},
            {2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 1},
            {3, 3, 1, 1, 2, 12, 3, 3, 1, 1, 2},
            {0, 1, 0, 13, 0, 0, 0, 0, 11, 0, 0}};
  l.moves = 20;
  l.star1 = 50;
  ASSERT_TRUE(playLevel(l));
  pv::LevelBot& bot = addBot();
  ASSERT_TRUE(playOut(bot));
  const pv::BotResult& r = bot.result();
  EXPECT_TRUE(r.won) << r.summary();
  EXPECT_EQ(r.endState, "WinMenu");
  EXPECT_EQ(r.pets, 3);
  EXPECT_EQ(r.petsFreed, 3);
  EXPECT_GE(r.stars, 1);
  EXPECT_GE(r.movesUsed, 1);
  EXPECT_LE(r.movesUsed, 6) << "pets at the bottom of a small field come free in a few shots: " << r.summary();
  EXPECT_EQ(engine->prefs().getInt("Won"), 1);
}

TEST_F(BotPlay, SwapsWhenTheNextBubbleFreesThePet) {
  // Stone holds everything; only the green group around the pet can pop. Blue bubbles stand alone.
  LevelSpec l;
  l.rows = {{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, {1, 0, 0, 0, 2, 12, 2, 0, 0, 0, 1}};
  l.moves = 10;
  l.star1 = 10;
  l.colorLimit = 2;
  ASSERT_TRUE(playLevel(l));
  const pv::GridBuilder& grid = *pv::GridBuilder::Instance;
  ASSERT_NE(ctrl().secondBubble(), nullptr);
  ctrl().catapultBubble()->itemKind(*grid.getItemKindByColor(pv::ItemColor::BLUE));
  ctrl().secondBubble()->itemKind(*grid.getItemKindByColor(pv::ItemColor::GREEN));
  pv::LevelBot& bot = addBot();
  ASSERT_TRUE(playOut(bot));
  const pv::BotResult& r = bot.result();
  EXPECT_TRUE(r.won) << r.summary();
  EXPECT_EQ(r.swaps, 1) << r.summary();
  EXPECT_EQ(r.movesUsed, 1) << "the green bubble, swapped in, frees the pet at once";
}

TEST_F(BotPlay, ALostLevelEndsTheBotAndTheOfferIsNotTaken) {
  ASSERT_TRUE(playLevel(botDeepPetLevel(2, true)));
  pv::LevelBot& bot = addBot();
  ASSERT_TRUE(playOut(bot));
  const pv::BotResult& r = bot.result();
  EXPECT_TRUE(r.lost) << r.summary();
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.endState, "OutOfMoves");
  EXPECT_EQ(r.movesUsed, 2);
  // The lose sequence goes on to the offer of more moves; the bot stays out of it.
  int presses = 0;
  for (int i = 0; i < 240; ++i) {
    engine->frame();
    if (engine->input().pointerDownThisFrame()) ++presses;
  }
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(bot.result().movesUsed, 2);
}

TEST_F(BotPlay, AnUnreadableLevelEndsTheBotWithItsReason) {
  std::ofstream(assets / "Levels" / "1.txt") << "MODE 2\nSIZE eleven/70\n";
  openLevel(1);
  pv::LevelBot& bot = addBot();
  ASSERT_TRUE(playOut(bot, 5.0));
  const pv::BotResult& r = bot.result();
  EXPECT_TRUE(r.gaveUp);
  EXPECT_FALSE(r.won || r.lost);
  EXPECT_NE(r.note.find("could not be opened"), std::string::npos) << r.note;
  EXPECT_EQ(r.movesUsed, 0);
}

TEST_F(BotPlay, PredictsWhereItsShotsSettle) {
  ASSERT_TRUE(playLevel(botDeepPetLevel(25, true)));
  pv::LevelBot& bot = addBot();
  ASSERT_TRUE(playOut(bot));
  const pv::BotResult& r = bot.result();
  ASSERT_GE(r.landingsChecked, 15) << r.summary();
  EXPECT_GE(double(r.landingsPredicted), 0.8 * double(r.landingsChecked)) << r.summary();
}

}  // namespace
