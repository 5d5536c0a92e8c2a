// The per-frame win and out-of-moves tests, the game blocker, the arrows hint and the end of a shot.
#include "controller_fixture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_text.h"

using namespace pv;
using ctrltest::LevelSpec;

namespace {
// Two pets, so a test decides when they are rescued.
const LevelSpec kTwoPets{{{1, 2, 3, 11, 12}}, 30, 100, 200, 300};
}  // namespace

using WinAndOutOfMoves = ctrltest::ControllerFixture;

TEST_F(WinAndOutOfMoves, TheLevelIsWonOnlyWithEveryPetRescuedAndAStar) {
  // Winning takes both pets and at least the first star at 100 points, so 100 wins and 99 does
  // not. The state counts too: Playing and BlockedGame let the win through, Pause holds it back.
  struct Case {
    const char* what;
    int rescued, score;
    LevelState during;
    bool wins;
  } cases[] = {
      {"all pets, one star", 2, 100, LevelState::Playing, true},
      {"all pets, one star, shot resolving", 2, 150, LevelState::BlockedGame, true},
      {"all pets, one point short of a star", 2, 99, LevelState::Playing, false},
      {"one pet left", 1, 300, LevelState::Playing, false},
      {"all pets and stars, but paused", 2, 300, LevelState::Pause, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A fresh fixture for each case, because a level that has reached WinProcess cannot serve as
    // the start of the next one.
    TearDown();
    SetUp();
    ASSERT_TRUE(playLevel(kTwoPets));
    LevelRecord::addTargetCount(k.rescued);
    LevelController::score = k.score;
    setStatus(k.during);
    frames(3);
    EXPECT_EQ(status() == LevelState::WinProcess, k.wins) << levelStateName(status());
    if (!k.wins) {
      // A case that does not win must also leave the state alone. Its 30 moves are untouched, so
      // running out of moves cannot interfere.
      EXPECT_EQ(status(), k.during);
    }
  }
}

TEST_F(WinAndOutOfMoves, OutOfMovesWaitsForTheLastShotToResolve) {
  ASSERT_TRUE(playLevel(kTwoPets));
  // A plain object is enough to play the shot: the out-of-moves test waits as long as newBall
  // refers to something alive.
  SceneObject& flying = scene().createObject("flying ball");
  ctrl().newBall = flying.handle();
  LevelRecord::limitAmount(0);
  frames(5);
  EXPECT_EQ(status(), LevelState::Playing) << "the last shot is still in flight";

  // The handle is cleared, the game blocked and the bubble listed with no frame in between. A
  // frame with neither a shot nor a block would end the level early.
  ctrl().newBall = {};
  ctrl().blockGame();  // its bubbles are being destroyed
  ctrl().destroyingBalls.push_back(fieldBubbles().front());
  frames(5);
  EXPECT_EQ(status(), LevelState::Playing) << "the field is still settling";

  // The flag alone marks the bubble as settled, which lets the blocker finish and the out-of-moves
  // test go through.
  fieldBubbles().front()->destroyed = true;
  EXPECT_TRUE(runUntil([&] { return status() == LevelState::OutOfMoves; }, 1.0));
}

TEST_F(WinAndOutOfMoves, ALastShotThatCompletesTheTargetWinsInstead) {
  ASSERT_TRUE(playLevel(kTwoPets));
  SceneObject& flying = scene().createObject("flying ball");
  ctrl().newBall = flying.handle();
  LevelRecord::limitAmount(0);
  setStatus(LevelState::BlockedGame);
  frames(2);
  // The moves are already at 0, but the pending shot keeps the level open. Two pets and 120 points
  // then complete the target, and the win is taken although newBall is still set.
  LevelRecord::addTargetCount(2);
  LevelController::score = 120;
  frames(3);
  EXPECT_EQ(status(), LevelState::WinProcess);
}

TEST_F(WinAndOutOfMoves, PetsRescuedWithoutAStarRunOutOfMoves) {
  ASSERT_TRUE(playLevel(kTwoPets));
  LevelRecord::addTargetCount(2);
  // Below the 100 points of the first star, so both pets being rescued does not count as a win.
  LevelController::score = 60;
  LevelRecord::limitAmount(0);
  frames(2);
  EXPECT_EQ(status(), LevelState::OutOfMoves) << "without a star the target is not complete";
}

TEST_F(WinAndOutOfMoves, AnEmptyShotLeavesADestroyedFlyingBubbleBehindAsNone) {
  ASSERT_TRUE(playLevel(kTwoPets));
  SceneObject& flying = scene().createObject("flying ball");
  ctrl().newBall = flying.handle();
  LevelRecord::limitAmount(0);
  frames(2);
  EXPECT_EQ(status(), LevelState::Playing);
  // newBall is deliberately not cleared by hand. The destruction is queued, and once it has run
  // the handle no longer leads to an object, which must count as no shot in flight.
  scene().destroy(&flying);  // the shot bubble is gone: its handle reads as none
  frames(2);
  EXPECT_EQ(status(), LevelState::OutOfMoves);
}

using GameBlocker = ctrltest::ControllerFixture;

TEST_F(GameBlocker, ShootingStaysBlockedUntilEveryBubbleOfTheListIsOnItsWay) {
  ASSERT_TRUE(playLevel(kTwoPets));
  std::vector<Ball*> field = fieldBubbles();
  ASSERT_GE(field.size(), 3u);
  field[2]->destroyed = true;  // already on its way
  for (Ball* b : field) ctrl().destroyingBalls.push_back(b);
  // Sets block at once and starts the routine that watches the list on the following frames.
  ctrl().blockGame();
  EXPECT_TRUE(ctrl().block);
  EXPECT_TRUE(ctrl().blockCheckStarted);
  ctrl().blockGame();  // a second destruction while it runs starts no second blocker
  frames(5);
  EXPECT_TRUE(ctrl().block);

  field[0]->destroyed = true;
  // A listed bubble is done with either when its destroyed flag is set or when its object no
  // longer exists; this one takes the second way.
  scene().destroy(&field[1]->object());  // gone counts as settled
  frames(2);
  EXPECT_TRUE(ctrl().block) << "a pet is still waiting";
  field[3]->destroyed = true;
  field[4]->destroyed = true;
  frames(2);
  EXPECT_FALSE(ctrl().block);
  EXPECT_FALSE(ctrl().blockCheckStarted);
  // The list is emptied at the end, so the next block does not start with entries of this one.
  EXPECT_TRUE(ctrl().destroyingBalls.empty());
  EXPECT_EQ(status(), LevelState::Playing);
}

TEST_F(GameBlocker, StoneBubblesAreNotWaitedFor) {
  ASSERT_TRUE(playLevel({{{8, 8, 1, 11}}}));
  for (Ball* b : fieldBubbles())
    if (b->itemKind()->color == ItemColor::Unbreakable) ctrl().destroyingBalls.push_back(b);
  // The stones are listed but neither destroyed nor falling. Waiting for them would hold the block
  // for as long as they hang in the field.
  ctrl().blockGame();
  frames(2);
  EXPECT_FALSE(ctrl().block);
}

TEST_F(GameBlocker, AFallingStoneIsWaitedForUntilItHasLeftTheField) {
  // A stone cut loose falls like any bubble, and may carry the last pet down with it.
  ASSERT_TRUE(playLevel({{{8, 8, 1, 11}}}));
  // A Ref reads as empty once its bubble is destroyed, which is how the test later sees that the
  // stone has left.
  Ref<Ball> stone;
  for (Ball* b : fieldBubbles())
    if (b->itemKind()->color == ItemColor::Unbreakable) stone = b;
  ASSERT_TRUE(stone);
  // Puts the stone on the blocker's list and sets it falling. That flag is what separates it from
  // a resting stone, which is not waited for.
  ctrl().dropBubbles({stone});
  ASSERT_TRUE(stone->falling);
  ctrl().blockGame();
  frames(5);
  EXPECT_TRUE(ctrl().block) << "the stone is still falling";
  ASSERT_TRUE(runUntil([&] { return !stone; }, 10.0)) << "the stone leaves the field";
  frames(2);
  EXPECT_FALSE(ctrl().block);
}

TEST_F(GameBlocker, AShotInProgressHoldsTheBlockerBack) {
  ASSERT_TRUE(playLevel(kTwoPets));
  setStatus(LevelState::BlockedGame);
  // Nothing is listed, so the BlockedGame state is the one thing keeping the blocker from
  // finishing.
  ctrl().blockGame();
  frames(10);
  EXPECT_TRUE(ctrl().block);
  EXPECT_EQ(status(), LevelState::BlockedGame);
  setStatus(LevelState::Playing);  // the end of the shot
  frames(2);
  EXPECT_FALSE(ctrl().block);
}

TEST_F(GameBlocker, ADestroyedBubbleBlocksUntilTheFieldSettles) {
  ASSERT_TRUE(playLevel(kTwoPets));
  // Goes through the controller's own subscription instead of calling blockGame. The raise is
  // synchronous, so the block is already in place on the next line.
  BallEvents::destroyed.raise(ItemColor::RED);
  EXPECT_TRUE(ctrl().block);
  frames(2);
  EXPECT_FALSE(ctrl().block) << "nothing left to wait for: the block does not stay for the rest of the level";
}

TEST_F(GameBlocker, TheBlockerDoesNotReopenPlayOnAPausedOrEndedLevel) {
  for (LevelState s : {LevelState::Pause, LevelState::PreFailed, LevelState::GameOver, LevelState::WinMenu}) {
    SCOPED_TRACE(levelStateName(s));
    TearDown();
    SetUp();
    ASSERT_TRUE(playLevel(kTwoPets));
    setStatus(s);
    // The blocker still has to finish and release block in these states, but it must not set the
    // level to Playing on the way out.
    ctrl().blockGame();
    frames(3);
    EXPECT_FALSE(ctrl().block);
    EXPECT_EQ(status(), s);
  }
}

TEST_F(GameBlocker, ABlockerStoppedHalfWayCanBeStartedAgain) {
  ASSERT_TRUE(playLevel(kTwoPets));
  Ball* pending = fieldBubbles().front();
  ctrl().destroyingBalls.push_back(pending);
  ctrl().blockGame();
  ASSERT_TRUE(ctrl().blockCheckStarted);
  SceneObject& camera = ctrl().object();
  camera.setActive(false);  // stops the controller's routines
  // The flag has to fall together with the routine. blockGame starts no second blocker while it is
  // set, so a stale flag would leave the game blocked for good.
  EXPECT_FALSE(ctrl().blockCheckStarted);
  camera.setActive(true);
  pending->destroyed = true;
  ctrl().blockGame();
  EXPECT_TRUE(ctrl().blockCheckStarted);
  frames(2);
  EXPECT_FALSE(ctrl().block);
}

using ArrowsHint = ctrltest::ControllerFixture;

TEST_F(ArrowsHint, ShowsForThreeSecondsAfterEveryThirtySecondsOfPlay) {
  // Taken before the level opens, because the 30 seconds are counted from there and not from the
  // moment play begins.
  const double start = now();
  ASSERT_TRUE(playLevel(kTwoPets));
  SceneObject* arrows = ctrl().arrows.get();
  ASSERT_NE(arrows, nullptr);
  EXPECT_FALSE(arrows->activeSelf());
  ASSERT_TRUE(runUntil([&] { return arrows->activeSelf(); }, 40.0));
  EXPECT_NEAR(now() - start, 30.0, 0.1);
  ASSERT_TRUE(runUntil([&] { return !arrows->activeSelf(); }, 5.0));
  EXPECT_NEAR(now() - start, 33.0, 0.1);

  // The next turn (at 63 s) falls in a pause and shows nothing; the one after shows again.
  setStatus(LevelState::Pause);
  // From 33 s this leads to 64.5 s, inside the turn that would have run from 63 to 66 s. Resuming
  // there does not show the arrows late; the next turn comes at 66 + 30 = 96 s.
  seconds(31.5);
  EXPECT_FALSE(arrows->activeSelf());
  setStatus(LevelState::Playing);
  ASSERT_TRUE(runUntil([&] { return arrows->activeSelf(); }, 40.0));
  EXPECT_NEAR(now() - start, 96.0, 0.1);
}

using EndOfShot = ctrltest::ControllerFixture;

TEST_F(EndOfShot, HandsControlBackOnceTheShotHasSettled) {
  ASSERT_TRUE(playLevel(kTwoPets));
  SceneObject& flying = scene().createObject("flying ball");
  ctrl().newBall = flying.handle();
  setStatus(LevelState::BlockedGame);
  // The size of the destroyed group, which decides how long endShot waits. Three counts as small
  // and gives 0.6 s.
  ctrl().countOfPreparedToDestroy = 3;
  const double start = now();
  ctrl().endShot();
  ASSERT_TRUE(runUntil([&] { return !ctrl().newBall; }, 3.0));
  // The small tolerance absorbs rounding in the summed frame times.
  EXPECT_GE(now() - start, 0.6 - 1e-6) << "a small group settles for 0.6 s";
  EXPECT_EQ(status(), LevelState::Playing);
}

TEST_F(EndOfShot, FallingBubblesAreListedOnceAndFallOnce) {
  ASSERT_TRUE(playLevel(kTwoPets));
  std::vector<Ball*> field = fieldBubbles();
  field[1]->destroyed = true;
  // One bubble appears twice and another is already destroyed. The repeat is dropped, while the
  // destroyed one is still listed, hence two entries.
  std::vector<Ref<Ball>> list{field[0], field[1], field[0]};
  ctrl().dropBubbles(list);
  EXPECT_EQ(ctrl().destroyingBalls.size(), 2u);
  EXPECT_TRUE(field[0]->falling);
  EXPECT_EQ(field[0]->object().tag(), "Destroy");
  EXPECT_EQ(field[0]->object().layer(), 13);
  EXPECT_FALSE(field[1]->falling) << "a destroyed bubble does not fall";
}

TEST_F(WinAndOutOfMoves, EveryMoveLeftBecomesABonusShotAndTheResultIsStored) {
  // Four moves are left to turn into bonus shots, and 210 points lie between the second star at
  // 200 and the third at 300, so two stars are stored.
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}, 4, 100, 200, 300}, 9));
  int bonusShots = 0;
  LevelLinks& L = levelLinks();
  // The bubbles' fall and push, as the matching and flight work will do them: the bubble leaves.
  L.startFall.set([this](SceneObject& o) { scene().destroy(&o); });
  // Replaces the real flight by removing the bubble at once, and counts each one so that the
  // number of bonus shots can be compared with the moves left.
  L.pushBallAfterWin.set([this, &bonusShots](SceneObject& o) {
    ++bonusShots;
    scene().destroy(&o);
  });
  LevelRecord::addTargetCount(1);
  LevelController::score = 210;
  ASSERT_TRUE(runUntil([&] { return status() == LevelState::WinProcess; }, 1.0));
  ASSERT_TRUE(runUntil([&] { return status() == LevelState::WinMenu; }, 20.0));
  EXPECT_EQ(LevelRecord::limitAmount(), 0.f);
  EXPECT_GE(bonusShots, 4) << "the queue kept filling while moves were left";
  // The star key pads the level number to three digits, the score key below does not.
  EXPECT_EQ(engine->prefs().getInt("Level.009.StarsCount"), 2);
  EXPECT_EQ(engine->prefs().getInt("Score9"), 210);
  EXPECT_EQ(engine->prefs().getInt("Won"), 1);
  // The second hook refers to a local counter and both capture the fixture, so they are cleared
  // before the test returns.
  L.startFall.clear();
  L.pushBallAfterWin.clear();
}


TEST_F(EndOfShot, ThePrePlayBannerShowsTheLevelAndStopsIntoPlay) {
  writeLevel(4, kTwoPets);
  // Opened directly because playLevel would stop the banner before it could be looked at.
  openLevel(4);
  ASSERT_TRUE(runUntil([&] { return plays("readygo") > 0; }, 5.0)) << "the banner comes with the first scroll";
  pv::SceneObject* panel = scene().findAny("PrePlayBanner");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->findChild("Text")->getComponent<pv::UIText>()->text, "Level 4");
  std::vector<pv::LevelState> told;
  // Subscribed once the banner is up, so the list holds just the states announced from the tap
  // onwards.
  pv::LevelStateSubscription sub(pv::LevelStateMachine::onStatus, [&](pv::LevelState s) { told.push_back(s); });
  std::string why;
  ASSERT_TRUE(pv::clickObject(*panel, why)) << why;
  // No frame runs after the click: hiding, the sound and the change of state all happen within it.
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(plays("swish[1]"), 1);
  EXPECT_EQ(status(), LevelState::Playing);
  for (pv::LevelState s : told) EXPECT_NE(s, LevelState::Tutorial) << "Tutorial is told as Playing";
}

TEST_F(EndOfShot, ABannerLeftStandingAfterAQuickWinOnlyHides) {
  writeLevel(4, kTwoPets);
  openLevel(4);
  ASSERT_TRUE(runUntil([&] { return plays("readygo") > 0; }, 5.0));
  auto* banner = scene().findObjectOfType<pv::PrePlayBanner>();
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->shown());
  // The level has moved on while the banner is still up. stop must then hide the panel without
  // putting the level back into play.
  setStatus(LevelState::Pause);
  banner->stop();
  EXPECT_EQ(status(), LevelState::Pause);
  EXPECT_FALSE(banner->shown());
}
