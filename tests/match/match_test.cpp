// What a shot removes: colour groups, cut-off bubbles, rescued pets, and the controller's
// destruction routines, through the real "game" scene, its builder and pointer input.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "aim/aim_fixture.h"
#include "bubbles/ball_events.h"
#include "bubbles/match/pot.h"
#include "engine/components/rigidbody.h"

namespace {
using aimtest::AimFixture;
using ctrltest::LevelSpec;
using pv::Ball;
using pv::Ref;
using pv::Vec2;

// Item codes as written in the level rows and looked up by kind(). The rows here mostly alternate
// 2 and 3 so that neighbours in a row differ in colour and only the planted bubbles can form a
// group.
constexpr int kBlue = 1, kRed = 3, kStone = 8, kPetGreen = 12, kShellBlue = 31, kLightRed = 43;

// Adds cell lookup and scripted shots to the aiming fixture. Tests keep bubbles they expect to
// lose in a Ref, which turns false once the object is gone, and use raw pointers only for bubbles
// that stay.
struct Match : AimFixture {
  // Searches the field bubbles for the one whose square matches, skipping bubbles without a
  // square. An empty cell gives null, so a test may dereference the result directly only for a
  // cell its level fills.
  Ball* at(int row, int col) {
    for (Ball* b : fieldBubbles())
      if (b->square && b->square->row == row && b->square->col == col) return b;
    return nullptr;
  }
  // The lookup result is dereferenced unchecked, so `code` must exist in the item table.
  const pv::ItemKind& kind(int code) { return *pv::LevelRecord::itemKinds().find(code); }
  /// Gives the catapult bubble `code`'s kind and shoots it at `p`; returns it.
  Ball* shoot(int code, Vec2 p) {
    // ASSERT_* needs a function returning void, hence EXPECT_NE followed by an explicit null
    // return.
    Ball* b = ctrl().catapultBubble();
    EXPECT_NE(b, nullptr);
    if (!b) return nullptr;
    b->itemKind(kind(code));
    aimAt(p);
    // The second aim differs by 0.001, so the pointer position changes while the target stays
    // practically the same.
    aimAt(p + Vec2{0.f, 0.001f});
    release();
    return b;
  }
  // An idle level meets this condition too, so callers join it with one about the shot itself:
  // that it was destroyed, or that it has a square.
  bool shotResolved() { return status() == pv::LevelState::Playing && !ctrl().newBall; }
};

TEST_F(Match, AShotIntoAPairPopsThreeScoringTwentyThirtyForty) {
  // The rest of the row is of other colours and stays: it hangs from the top.
  ASSERT_TRUE(playLevel({{{2, 3, 2, 3, kBlue, kBlue, 3, 2, 3, 2, 3}}}));
  // A blue shot at cell (0, 4) joins these two to make a group of three.
  Ref<Ball> left = at(0, 4), right = at(0, 5);
  std::vector<Ref<Ball>> others;
  for (Ball* b : fieldBubbles())
    if (b != left.get() && b != right.get()) others.emplace_back(b);
  int destroyEvents = 0;
  // The handler writes to the counter by reference. The subscription is declared after the counter
  // and so ends before it.
  pv::BallDestroySubscription sub(pv::BallEvents::destroyed, [&](pv::ItemColor c) {
    EXPECT_EQ(c, pv::ItemColor::BLUE);
    ++destroyEvents;
  });
  Ref<Ball> shot = shoot(kBlue, left->object().position());
  ASSERT_TRUE(runUntil([&] { return !shot && shotResolved(); }, 5.0));
  EXPECT_FALSE(left);
  EXPECT_FALSE(right);
  // The first bubble of a pop is worth 20 and each following one 10 more, giving 90 for three.
  EXPECT_EQ(pv::LevelController::score, 20 + 30 + 40);
  EXPECT_EQ(destroyEvents, 3);
  EXPECT_GE(ctrl().comboCount(), 1);
  for (const Ref<Ball>& b : others) {
    ASSERT_TRUE(b) << "a bubble of another colour was removed";
    EXPECT_FALSE(b->falling) << "row 0 hangs from the top";
  }
}

TEST_F(Match, AShotBesideASingleBubbleOfItsColourPopsNothingAndEndsTheCombo) {
  ASSERT_TRUE(playLevel({{{2, 3, 2, 3, 2, kBlue, 3, 2, 3, 2, 3}}}));
  // Starting from 3 makes the later 0 prove a reset rather than a combo that never began.
  ctrl().setComboCount(3);
  // Counted before the shot attaches: the row's 11 bubbles become 12.
  const size_t before = fieldBubbles().size();
  Ball* shot = shoot(kBlue, at(0, 5)->object().position());
  ASSERT_TRUE(runUntil([&] { return shot->square && shotResolved(); }, 5.0));
  EXPECT_EQ(fieldBubbles().size(), before + 1) << "the shot stays where it attached";
  EXPECT_EQ(pv::LevelController::score, 0);
  EXPECT_EQ(ctrl().comboCount(), 0);
  EXPECT_GE(ctrl().bounceCounter, 1);
}

TEST_F(Match, CutOffBubblesFallAndAFreedPetFliesToTheGoalAndCounts) {
  // The pair holds a pet, which holds a red bubble; popping the pair frees both.
  LevelSpec l{{{0, 0, 0, 0, kBlue, kBlue, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, kPetGreen, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, kRed, 0, 0, 0, 0, 0}}};
  // Popping the shot and the pair scores 20 + 30 + 40 = 90, which passes the 50 points for one
  // star. The win checked at the end needs that star as well as the pet.
  l.star1 = 50;
  ASSERT_TRUE(playLevel(l));
  ASSERT_EQ(pv::LevelRecord::getTotalTargetCount(), 1);
  Ref<Ball> pet = at(1, 5), red = at(2, 5);
  ASSERT_TRUE(pet && red);
  shoot(kBlue, at(0, 4)->object().position());
  // The red bubble hung only from the pet, so it starts to fall once the pet is freed.
  ASSERT_TRUE(runUntil([&] { return red->falling; }, 5.0)) << "the red bubble lost its hold";
  EXPECT_EQ(red->object().tag(), "Destroy");
  EXPECT_EQ(red->object().layer(), 13);
  // A falling bubble still points to its old square, but the square no longer counts it as an
  // occupant, so another bubble can take the cell.
  ASSERT_TRUE(red->square);
  EXPECT_FALSE(red->square->busy) << "its cell is free again";
  ASSERT_TRUE(runUntil([&] { return !pet; }, 2.0)) << "the pet reaches the goal and goes";
  EXPECT_EQ(pv::LevelRecord::getTargetCount(), 1);
  ASSERT_TRUE(runUntil([&] { return !red; }, 5.0)) << "a fallen bubble is removed far below the field";
  // The comparison accepts WinProcess and the states ordered after it, since the level may move on
  // between checks.
  EXPECT_TRUE(runUntil([&] { return status() >= pv::LevelState::WinProcess; }, 3.0)) << "every pet rescued with a star wins";
}

TEST_F(Match, AGroupNamingABubbleTwiceDestroysItOnceWithTheFirstMultiplier) {
  ASSERT_TRUE(playLevel({{{2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2}}}));
  Ref<Ball> a = at(0, 2), b = at(0, 7);
  bool done = false;
  // The callback marks the end of the routine, which runs over several frames, so nothing is
  // checked before `done` is set.
  ctrl().destroyBallsArray({a, a, b}, 0.00001f, false, [&] { done = true; });
  ASSERT_TRUE(runUntil([&] { return done; }, 2.0));
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  // The repeated `a` must not use up a step of the multiplier: `a` scores 20 and `b` 30, in all
  // 50. Counting the duplicate would give `b` 40 and a total of 60.
  EXPECT_EQ(pv::LevelController::score, 20 + 30);
}

TEST_F(Match, StoneSurvivesAPopAndAShellOpensIntoTheKindItHides) {
  ASSERT_TRUE(playLevel({{{2, 3, kStone, 3, kShellBlue, 3, 2, 3, 2, 3, 2}}}));
  Ref<Ball> stone = at(0, 2), shell = at(0, 4);
  bool done = false;
  // With the third argument false this is an ordinary pop, which the stone resists. The callback
  // still arrives although neither bubble is removed.
  ctrl().destroyBallsArray({stone, shell}, 0.00001f, false, [&] { done = true; });
  ASSERT_TRUE(runUntil([&] { return done; }, 2.0));
  ASSERT_TRUE(stone);
  EXPECT_FALSE(stone->isDestroyed());
  ASSERT_TRUE(shell);
  EXPECT_EQ(shell->itemKind()->code, kBlue) << "the shell turned into its blue bubble";
  EXPECT_FALSE(shell->isDestroyed());
  // Neither surviving the pop nor opening a shell earns points.
  EXPECT_EQ(pv::LevelController::score, 0);
  // A power destroys the stone all the same.
  done = false;
  // The same call with the third argument true acts as a power and overrides the stone's
  // resistance.
  ctrl().destroyBallsArray({stone}, 0.00001f, true, [&] { done = true; });
  ASSERT_TRUE(runUntil([&] { return done; }, 2.0));
  EXPECT_FALSE(stone);
}

TEST_F(Match, TheEndOfAShotWaitsLongerForLargerGroups) {
  struct Case {
    int group;
    double wait;
  };
  // The waits fit 0.02 s per bubble with a floor of 0.6 s: 50 bubbles give 1.0 s, 30 give exactly
  // 0.6 s, and 3 would give 0.06 s but are raised to 0.6 s.
  for (Case c : {Case{3, 0.6}, Case{30, 0.6}, Case{50, 1.0}}) {
    ASSERT_TRUE(playLevel({{{2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2}}}));
    // A plain object fills the newBall slot, so endShot() has something to clear and the moment it
    // does so can be timed.
    pv::SceneObject& flying = scene().createObject("flying ball");
    ctrl().newBall = flying.handle();
    // Leaving Playing first lets the last check show that endShot() itself restores it.
    setStatus(pv::LevelState::BlockedGame);
    // The group size is set directly, so the wait is measured without popping that many bubbles.
    ctrl().countOfPreparedToDestroy = c.group;
    const double start = now();
    ctrl().endShot();
    ASSERT_TRUE(runUntil([&] { return !ctrl().newBall; }, 3.0));
    EXPECT_NEAR(now() - start, c.wait, 0.05) << c.group << " bubbles";
    EXPECT_EQ(status(), pv::LevelState::Playing);
  }
}

TEST_F(Match, AFireExplosionOfRadiusOneTakesItsOwnCellFirstThenTheSixAround) {
  std::vector<std::vector<int>> rows(5, std::vector<int>(11, 2));
  ASSERT_TRUE(playLevel({rows}));
  Ball* centre = at(2, 5);
  // Odd rows sit half a cell to the right of even ones, so cell (2, 5) touches columns 4 and 5 in
  // the rows above and below, and columns 4 and 6 in its own row.
  std::set<Ball*> expected{centre, at(1, 4), at(1, 5), at(2, 4), at(2, 6), at(3, 4), at(3, 5)};
  ASSERT_EQ(expected.size(), 7u);
  std::vector<Ref<Ball>> all;
  for (Ball* b : fieldBubbles()) all.emplace_back(b);
  std::vector<Ball*> order;
  // The event carries only a colour, so each one triggers a scan for bubbles whose destruction has
  // started and that are not yet listed. The first event must therefore find the centre alone or
  // ahead of the others in `all`.
  pv::BallDestroySubscription sub(pv::BallEvents::destroyed, [&](pv::ItemColor) {
    for (const Ref<Ball>& r : all)
      if (r && r->destroyStarted && std::find(order.begin(), order.end(), r.get()) == order.end()) order.push_back(r.get());
  });
  bool done = false;
  ctrl().destroyAround(*centre, 1, [&] { done = true; });
  ASSERT_TRUE(runUntil([&] { return done; }, 3.0));
  ASSERT_EQ(order.size(), 7u);
  EXPECT_EQ(order.front(), centre);
  EXPECT_EQ(std::set<Ball*>(order.begin(), order.end()), expected);
}

TEST_F(Match, AVineFromRowThreeCoversRowsThreeToZeroOfItsColumn) {
  std::vector<std::vector<int>> rows(6, std::vector<int>(11, 2));
  ASSERT_TRUE(playLevel({rows}));
  Ball* power = at(4, 6);
  // The vine starts in the row above the power bubble at (4, 6) and climbs to the top row.
  std::vector<Ref<Ball>> vine{at(3, 6), at(2, 6), at(1, 6), at(0, 6)};
  // Neighbours on both sides of the vine, plus the bubble just below the power, show that the
  // effect does not spread.
  std::vector<Ref<Ball>> beside{at(3, 5), at(3, 7), at(5, 6), at(0, 5)};
  bool done = false;
  ctrl().startGrowEffect(*power, [&] { done = true; });
  ASSERT_TRUE(runUntil([&] { return done; }, 5.0));
  for (const Ref<Ball>& b : vine) EXPECT_FALSE(b) << "a vine cell's bubble goes";
  for (const Ref<Ball>& b : beside) EXPECT_TRUE(b) << "bubbles off the vine stay";
}

TEST_F(Match, ALightBubbleRemovedSinglyClearsItsWholeRow) {
  std::vector<std::vector<int>> rows(3, std::vector<int>(11, 2));
  rows[1][4] = kLightRed;
  ASSERT_TRUE(playLevel({rows}));
  std::vector<Ref<Ball>> row1, others;
  // The conditional picks which of the two vectors receives the bubble, splitting the field into
  // the lamp's row and the rest.
  for (Ball* b : fieldBubbles()) (b->square->row == 1 ? row1 : others).emplace_back(b);
  ASSERT_EQ(row1.size(), 11u);
  ctrl().destroySingle(at(1, 4)->object(), 0.1f);
  // destroySingle() is given no callback here, so the test waits a fixed second for the row to go.
  seconds(1.0);
  for (const Ref<Ball>& b : row1) EXPECT_FALSE(b);
  for (const Ref<Ball>& b : others) EXPECT_TRUE(b);
}

TEST_F(Match, AFallingBubbleCaughtByAPotPopsAndScores) {
  ASSERT_TRUE(playLevel({{{2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2}}}));
  pv::SceneObject* pot = scene().find("Pot2");
  ASSERT_NE(pot, nullptr);
  Ref<Ball> b = at(0, 3);
  // Detached from its parent, the bubble can be placed freely over the pot's mouth.
  b->object().setParent(nullptr);
  b->object().setPosition(pot->position() + Vec2{0.f, 1.2f});
  b->startFall();
  // Zeroed after startFall(), so whatever speed the fall began with is dropped and the bubble goes
  // straight down into the pot.
  b->object().getComponent<pv::Rigidbody2D>()->setVelocity({0.f, 0.f});
  int events = 0;
  pv::BallDestroySubscription sub(pv::BallEvents::destroyed, [&](pv::ItemColor) { ++events; });
  ASSERT_TRUE(runUntil([&] { return !b; }, 3.0));
  EXPECT_EQ(events, 1);
  // A catch in this pot scores 10, unlike a popped group, which starts at 20.
  EXPECT_EQ(pv::LevelController::score, 10);
  EXPECT_GE(plays("bubble_cannon"), 1);
}

}  // namespace

namespace {
TEST_F(Match, AShotLandingBesideALampClearsTheLampsRow) {
  LevelSpec l{{{2, 3, 2, 3, 2, kLightRed, 3, 2, 3, 2, 3}}};
  l.star1 = l.star2 = l.star3 = 100000;  // clearing the field must not win the level here
  ASSERT_TRUE(playLevel(l));
  std::vector<Ref<Ball>> row0;
  for (Ball* b : fieldBubbles())
    if (b->square->row == 0) row0.emplace_back(b);
  // The blue shot does not match the red lamp, so touching it is enough. The shot goes along with
  // the row.
  Ref<Ball> shot = shoot(kBlue, at(0, 5)->object().position());
    ASSERT_TRUE(runUntil([&] { return !shot && shotResolved(); }, 5.0));
  for (const Ref<Ball>& b : row0) EXPECT_FALSE(b) << "the lamp takes its whole row with it";
  EXPECT_GE(plays("spark"), 1);
}
}  // namespace

namespace {
TEST_F(Match, AnAttachedShotIsPartOfTheFieldForTheNextShot) {
  ASSERT_TRUE(playLevel({{{2, 3, 2, 3, 2, kBlue, 3, 2, 3, 2, 3}}}));
  Ref<Ball> first = shoot(kBlue, at(0, 5)->object().position());
  // Having a square means the bubble attached. One blue neighbour makes only a pair, so nothing
  // pops yet.
  ASSERT_TRUE(runUntil([&] { return first->square && shotResolved(); }, 5.0));
  pv::PhysicsScene& ps = pv::PhysicsScene::of(scene());
  EXPECT_FALSE(ps.overlapCircle(first->object().position(), 0.05f, pv::layerBit(9)).empty())
      << "the bubble keeps its colliders in the grid once its flight body is gone";
  // The aim line ends on it, and a third blue pops all three.
  ASSERT_TRUE(runUntil([&] { return ctrl().catapultBubble() && ctrl().catapultBubble()->newBall; }, 2.0));
  Ref<Ball> second = shoot(kBlue, first->object().position());
  ASSERT_TRUE(runUntil([&] { return !second && shotResolved(); }, 5.0));
  EXPECT_FALSE(first);
  // The total is exactly one group of three, so the first shot scored nothing.
  EXPECT_EQ(pv::LevelController::score, 20 + 30 + 40);
}
}  // namespace

namespace {
TEST_F(Match, BubblesCaughtTogetherStartTheCatchSoundOnceAFrame) {
  ASSERT_TRUE(playLevel({{{2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2}}}));
  // Two bubbles over each pot's mouth, side by side, all at one height: caught in the same step.
  std::vector<Ref<Ball>> dropped;
  int col = 0;
  for (const char* name : {"Pot1", "Pot2"})
    for (float dx : {-0.31f, 0.31f}) {
      // Columns 0 to 3 of the top row supply the four bubbles, two for each pot.
      Ref<Ball> b = at(0, col++);
      ASSERT_TRUE(b);
      b->object().setParent(nullptr);
      b->object().setPosition(scene().find(name)->position() + Vec2{dx, 1.2f});
      b->startFall();
      b->object().getComponent<pv::Rigidbody2D>()->setVelocity({0.f, 0.f});
      dropped.push_back(b);
    }
  int caught = 0, mostInAFrame = 0, mostSoundsInAFrame = 0;
  pv::BallDestroySubscription sub(pv::BallEvents::destroyed, [&](pv::ItemColor) { ++caught; });
  // Stops at the fourth catch, or after 180 frames if bubbles go missing, so a failure cannot hang
  // the test.
  for (int frame = 0; frame < 180 && caught < 4; ++frame) {
    const int before = caught, sounds = plays("bubble_cannon");
    frames(1);
    // Catches and sounds are compared as differences over a single frame, because the totals alone
    // would not show how they fall together.
    mostInAFrame = std::max(mostInAFrame, caught - before);
    mostSoundsInAFrame = std::max(mostSoundsInAFrame, plays("bubble_cannon") - sounds);
  }
  ASSERT_EQ(caught, 4);
  // Without two catches in one frame, the limit of one sound per frame would hold trivially and
  // prove nothing.
  ASSERT_GE(mostInAFrame, 2) << "the fixture drops several bubbles into the pots in one frame";
  EXPECT_EQ(mostSoundsInAFrame, 1);
  // A catch in a later frame sounds again.
  Ref<Ball> late = at(0, 5);
  late->object().setParent(nullptr);
  late->object().setPosition(scene().find("Pot2")->position() + Vec2{0.f, 1.2f});
  late->startFall();
  // Read just before the last catch, so the check covers only the sound that this catch adds.
  const int sounds = plays("bubble_cannon");
  ASSERT_TRUE(runUntil([&] { return !late; }, 3.0));
  EXPECT_EQ(plays("bubble_cannon"), sounds + 1);
}
}  // namespace
