// The scroll of the field: how far it moves, when the grid grows, when a downward move stops, how
// long it takes, and the level state it hands on.
#include <algorithm>
#include <cmath>

#include "engine/components/collider.h"
#include "grid_fixture.h"

using namespace pv;
using gridtest::levelText;

struct GridScroll : gridtest::GridFixture {
  /// One bubble in cell (0, 5); the first scroll is run to its end.
  void openOneBubble() {
    std::vector<std::vector<int>> g(1, std::vector<int>(11, 0));
    g[0][5] = 1;
    writeLevel(1, levelText(g));
    openLevel(1);
    settle();
  }
  SceneObject& meshes() { return obj("-Meshes"); }
  SceneObject& top() { return *grid().topBorder.get(); }
  SceneObject& onlyBall() { return balls().at(0)->object(); }
  /// Moves the field so that the bubble stands at `ballY`, then puts the top marker at `topY`.
  void place(float ballY, float topY) {
    meshes().translate({0.f, ballY - onlyBall().position().y});
    top().setPosition({top().position().x, topY});
  }
};

TEST_F(GridScroll, TheMoveBringsTheLowestCountedBubbleToPointTwo) {
  struct Case {
    float ballY, topY;
    float move;   // expected displacement of "-Meshes"
    bool grows;   // a row of cells is added first
  } cases[] = {
      {3.f, 9.f, -2.8f, false},    // in view, marker high: down by 2.8 (the marker ends at 6.2)
      {-2.f, 9.f, 2.2f, true},     // below the view: up by 2.2 and the grid grows
      {-2.f, 20.f, 2.2f, true},
      {-1.f, 9.f, 1.2f, false},    // between -1.3 and -0.3 with the marker high: counted, no growth
      {-1.f, 4.f, 1.2f, true},     // the same with the marker low: counted as below -0.3
      {0.5f, 4.f, 0.f, false},     // above -0.3 with the marker low: nothing counts
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "bubble at " << k.ballY << ", marker at " << k.topY);
    TearDown();
    SetUp();
    openOneBubble();
    place(k.ballY, k.topY);
    const Vec2 before = meshes().position();
    const size_t cells = grid().squares.size();
    const int lastRow = grid().lastRow;
    link->state = 3;  // Playing: a scroll during play
    grid().moveLevelDown();
    settle();
    EXPECT_NEAR(meshes().position().y - before.y, k.move, 1e-3f);
    EXPECT_EQ(meshes().position().x, before.x);
    if (k.move != 0.f) {
      EXPECT_NEAR(onlyBall().position().y, 0.2f, 1e-3f);
    }
    EXPECT_EQ(grid().squares.size(), cells + (k.grows ? 11u : 0u));
    EXPECT_EQ(grid().lastRow, lastRow + (k.grows ? 1 : 0));
    EXPECT_EQ(link->state, 3) << "a scroll during play leaves the state alone";
    EXPECT_FALSE(grid().levelMoving);
  }
}

TEST_F(GridScroll, ADownwardMoveStopsOnceTheTopMarkerReachesSix) {
  openOneBubble();
  place(3.f, 7.f);  // wants to move down 2.8, but the marker may only come down 1
  const float startY = meshes().position().y;
  grid().moveLevelDown();
  settle();
  EXPECT_LE(top().position().y, 6.f);
  EXPECT_GT(top().position().y, 5.9f) << "it stops within one frame's step";
  EXPECT_LT(startY - meshes().position().y, 1.1f);
  EXPECT_FALSE(grid().levelMoving);
  // Upward moves ignore the marker.
  place(-2.f, 5.5f);
  grid().moveLevelDown();
  settle();
  EXPECT_NEAR(onlyBall().position().y, 0.2f, 1e-3f);
}

TEST_F(GridScroll, TheGrownRowContinuesTheGrid) {
  openOneBubble();
  place(-2.f, 9.f);
  const int meshTagged = int(scene().findAllWithTag("Mesh").size());
  grid().moveLevelDown();
  settle();
  ASSERT_EQ(grid().lastRow, 71);
  SceneObject& m = meshes();
  for (int c = 0; c < 11; ++c) {
    GridCell* s = grid().squares[size_t(71 * 11 + c)].get();
    EXPECT_EQ(s->row, 71);
    EXPECT_EQ(s->col, c);
    EXPECT_FLOAT_EQ(s->offset, 0.33f);
    Vec2 local = m.inverseTransformPoint(s->object().position());
    Vec2 want = grid().cellLocalPosition(71, c);
    EXPECT_NEAR(local.x, want.x, 1e-4f);
    EXPECT_NEAR(local.y, want.y, 1e-4f);
    EXPECT_EQ(s->object().tag(), "Mesh");
    EXPECT_EQ(s->object().name(), "Mesh" + std::to_string(meshTagged + c + 1));
    EXPECT_TRUE(s->boxCollider->enabled()) << "a grown row keeps the template's colliders";
  }
  // The neighbour queries still clamp to the level's rows.
  EXPECT_EQ(grid().cellAt(71, 0)->row, 69);
}

TEST_F(GridScroll, AnEmptyLevelScrollsNothingButMovesOnToThePrePlayBanner) {
  writeLevel(1, levelText({}));
  openLevel(1);
  const Vec2 before = obj("-Meshes").position();
  EXPECT_EQ(link->state, gridstate::WaitForPopup);
  settle();
  EXPECT_EQ(obj("-Meshes").position(), before);
  EXPECT_EQ(link->stateHistory, std::vector<int>{gridstate::PrePlayBanner});
  EXPECT_EQ(link->blockCalls, 1);
  EXPECT_FALSE(grid().levelMoving);
  EXPECT_EQ(grid().squares.size(), 71u * 11u);
}

TEST_F(GridScroll, LevelMovingHoldsForTheWholeMoveOfAboutOneAndAHalfSeconds) {
  openOneBubble();
  EXPECT_EQ(link->stateHistory, std::vector<int>{gridstate::PrePlayBanner}) << "the first scroll's end";
  place(3.f, 9.f);
  link->state = 3;
  link->blockCalls = 0;
  grid().moveLevelDown();
  int waiting = 0, moving = 0;
  while (!grid().levelMoving && waiting < 20) {
    engine->frame();
    ++waiting;
  }
  EXPECT_EQ(link->blockCalls, 1) << "shooting is blocked as the move starts";
  EXPECT_GE(waiting, 6);  // 0.1 s at 60 frames per second
  EXPECT_LE(waiting, 7);
  while (grid().levelMoving && moving < 400) {
    engine->frame();
    ++moving;
  }
  EXPECT_GE(moving, 87);  // about 1.5 s: the end slows down
  EXPECT_LE(moving, 97);
  EXPECT_NEAR(onlyBall().position().y, 0.2f, 1e-3f);
  EXPECT_EQ(link->state, 3);
}

TEST_F(GridScroll, TheMoveSlowsTowardsItsEnd) {
  openOneBubble();
  place(-4.f, 9.f);
  grid().moveLevelDown();
  std::vector<float> ys;
  while (ys.size() < 200 && (ys.size() < 10 || grid().levelMoving)) {
    engine->frame();
    ys.push_back(onlyBall().position().y);
  }
  // Steps in the first and the last quarter of the move.
  auto it = std::find_if(ys.begin(), ys.end(), [](float y) { return y > -4.f + 1e-4f; });
  ASSERT_NE(it, ys.end());
  size_t startIdx = size_t(it - ys.begin());
  size_t n = ys.size() - startIdx;
  float early = ys[startIdx + n / 8 + 1] - ys[startIdx + n / 8];
  float late = ys[ys.size() - 3] - ys[ys.size() - 4];
  EXPECT_GT(early, 0.f);
  EXPECT_GE(late, 0.f);
  EXPECT_LT(late, early);
}

TEST_F(GridScroll, TwoScrollsKeepTheFieldMovingUntilTheLaterEnds) {
  openOneBubble();
  place(-4.f, 9.f);
  grid().moveLevelDown();
  frames(40);
  grid().moveLevelDown();  // starts while the first still runs
  ASSERT_EQ(grid().scrollsRunning(), 1);
  bool sawBoth = false;
  int guard = 0;
  while (grid().scrollsRunning() > 0 && guard++ < 400) {
    engine->frame();
    sawBoth |= grid().scrollsRunning() == 2;
    if (grid().scrollsRunning() > 0) {
      ASSERT_TRUE(grid().levelMoving);
    }
  }
  EXPECT_TRUE(sawBoth);
  EXPECT_FALSE(grid().levelMoving);
}

TEST_F(GridScroll, AScrollStoppedHalfWayDoesNotLeaveTheFieldMoving) {
  openOneBubble();
  place(-4.f, 9.f);
  grid().moveLevelDown();
  frames(30);
  ASSERT_TRUE(grid().levelMoving);
  SceneObject& creator = obj("Creator");
  creator.setActive(false);  // stops the builder's routines
  EXPECT_FALSE(grid().levelMoving);
  EXPECT_EQ(grid().scrollsRunning(), 0);
  const float y = obj("-Meshes").position().y;
  frames(120);
  EXPECT_EQ(obj("-Meshes").position().y, y) << "nothing moves the field any more";
  // An inactive builder ignores a new request instead of failing.
  grid().moveLevelDown();
  frames(20);
  EXPECT_FALSE(grid().levelMoving);
}

TEST_F(GridScroll, BubblesBeingDestroyedDoNotCount) {
  openOneBubble();
  place(-4.f, 9.f);
  balls().at(0)->destroyed = true;
  const Vec2 before = obj("-Meshes").position();
  grid().moveLevelDown();
  settle();
  EXPECT_EQ(obj("-Meshes").position(), before);
}

TEST_F(GridScroll, TheGridContainerGoneMidMoveEndsTheScroll) {
  openOneBubble();
  place(-4.f, 9.f);
  grid().moveLevelDown();
  frames(30);
  ASSERT_TRUE(grid().levelMoving);
  scene().destroy(&obj("-Meshes"));
  frames(2);
  EXPECT_FALSE(grid().levelMoving);
  EXPECT_EQ(grid().scrollsRunning(), 0);
}
