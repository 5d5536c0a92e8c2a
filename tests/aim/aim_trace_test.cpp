// The aim trace: where each ray ends, what it records for the flying bubble, and the dots drawn
// along it.
#include <gtest/gtest.h>

#include <cmath>

#include "aim/aim_fixture.h"

namespace {
using aimtest::AimFixture;
using ctrltest::LevelSpec;
using pv::Vec2;

// Two full rows of three colours: the lowest row is the first thing a shot upwards meets.
LevelSpec twoRows() {
  return {{{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}, {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2}}};
}

using AimTrace = AimFixture;

TEST_F(AimTrace, StraightShotEndsOnTheBubbleAimedAt) {
  ASSERT_TRUE(playLevel(twoRows()));
  for (int col : {2, 5, 8}) {
    pv::Ball* target = nullptr;
    for (pv::Ball* b : fieldBubbles())
      if (b->square && b->square->row == 1 && b->square->col == col) target = b;
    ASSERT_NE(target, nullptr) << col;
    aimAt(target->object().position());
    aimAt(target->object().position() + Vec2{0.01f, 0.f});  // a moving pointer re-places the dots
    pv::LevelController& m = ctrl();
    EXPECT_EQ(m.ballOnLine[0].get(), target) << "column " << col;
    EXPECT_FALSE(m.touchTheBorder[0]);
    const auto& wp = pv::AimLine::waypoints;
    EXPECT_NEAR(wp[1].x, wp[2].x, 1e-5f);
    EXPECT_NEAR(wp[1].y, wp[2].y, 1e-5f);
    // The segment ends on the bubble's box, below its centre.
    EXPECT_LT(Vec2::distance(wp[1], target->object().position()), 0.5f);
    EXPECT_EQ(shownDots(0, true), 0) << "a ray ending on a bubble has no second segment";
    EXPECT_GT(shownDots(0, false), 0);
    cancelAim();
  }
}

TEST_F(AimTrace, ShotOffTheRightWallEndsOnTheBubbleBehindTheReflection) {
  // One bubble near the left edge; aiming at its mirror image behind the right wall bounces onto it.
  ASSERT_TRUE(playLevel({{{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}));
  std::vector<pv::Ball*> field = fieldBubbles();
  ASSERT_EQ(field.size(), 1u);
  pv::Ball* target = field[0];
  Vec2 t = target->object().position();
  float wall = wallInnerX("RightBorder");
  Vec2 mirrored{2.f * wall - t.x, t.y};
  Vec2 w0 = catapult();
  aimAt(mirrored);
  aimAt(mirrored + Vec2{0.f, 0.001f});

  pv::LevelController& m = ctrl();
  EXPECT_EQ(m.ballOnLine[0].get(), target);
  EXPECT_TRUE(m.touchTheBorder[0]);
  // Where the aim crosses the wall's face.
  float k = (wall - w0.x) / (mirrored.x - w0.x);
  Vec2 expectedWall = w0 + (mirrored - w0) * k;
  EXPECT_NEAR(m.collidingPoints[0].x, expectedWall.x, 1e-3f);
  EXPECT_NEAR(m.collidingPoints[0].y, expectedWall.y, 0.01f);
  const auto& wp = pv::AimLine::waypoints;
  EXPECT_NEAR(wp[1].x, m.collidingPoints[0].x, 1e-5f);
  EXPECT_LT(Vec2::distance(wp[2], t), 0.5f) << "the second segment runs to the bubble";
  // Three dots on the reflected segment without the aim boost; the last of a chain is never seen.
  EXPECT_EQ(shownDots(0, true), 3 - 1);
}

TEST_F(AimTrace, AimBoostLengthensAndLightsTheReflectedSegment) {
  ASSERT_TRUE(playLevel({{{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}));
  pv::BoostFlags::AimBoost = true;
  Vec2 t = fieldBubbles()[0]->object().position();
  Vec2 mirrored{2.f * wallInnerX("RightBorder") - t.x, t.y};
  aimAt(mirrored);
  aimAt(mirrored + Vec2{0.f, 0.001f});
  const auto& wp = pv::AimLine::waypoints;
  int expected = std::min(25, int(std::ceil(Vec2::distance(wp[1], wp[2]) / 0.5f)));
  EXPECT_EQ(shownDots(0, true), expected - 1) << "the last dot of the chain is never seen";
  for (auto& d : line().pointers2[0]) {
    if (d->shown()) {
      EXPECT_TRUE(d->light.get()->activeSelf());
    }
  }
}

TEST_F(AimTrace, TopWallGivesAFreeCellOnTheLine) {
  // Bubbles only at the left edge: a shot straight up meets the top wall through empty cells.
  ASSERT_TRUE(playLevel({{{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}));
  Vec2 w0 = catapult();
  Vec2 up = w0 + Vec2{0.3f, 8.f};
  aimAt(up);
  aimAt(up + Vec2{0.f, 0.01f});
  pv::LevelController& m = ctrl();
  EXPECT_EQ(m.ballOnLine[0].get(), nullptr);
  EXPECT_FALSE(m.touchTheBorder[0]);
  pv::SceneObject* top = scene().find("TopBorder");
  float face = top->position().y - top->getComponent<pv::BoxCollider2D>()->size.y * 0.5f;
  EXPECT_NEAR(m.collidingPoints[0].y, face, 1e-3f);
  pv::GridCell* cell = m.reverseCells[0].get();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->ball(), nullptr);
  // The cell lies on the aim: its centre within a cell of the line from the catapult.
  Vec2 c = cell->object().position();
  Vec2 dir = (up - w0).normalized();
  Vec2 rel = c - w0;
  float off = std::fabs(rel.x * dir.y - rel.y * dir.x);
  EXPECT_LT(off, 0.67f);
}

TEST_F(AimTrace, DotsTakeTheCatapultBubblesColour) {
  ASSERT_TRUE(playLevel(twoRows()));
  pv::Ball* b = ctrl().catapultBubble();
  ASSERT_NE(b, nullptr);
  pv::Color want = b->object().getComponent<pv::SpriteRenderer>()->sprite.sample(0.6f, 0.6f);
  want.a = 1.f;
  aimAt(catapult() + Vec2{0.5f, 5.f});
  aimAt(catapult() + Vec2{0.6f, 5.f});
  ASSERT_GT(shownDots(0, false), 0);
  EXPECT_EQ(line().col, want);
  EXPECT_GT(want.r + want.g + want.b, 0.f);
  for (auto& d : line().pointers[0]) {
    if (d->shown()) {
      EXPECT_EQ(d->sprite()->color, want);
    }
  }
}

TEST_F(AimTrace, FirstSegmentDotsStopAtNineAndAThirdUnits) {
  ASSERT_TRUE(playLevel(twoRows()));
  aimAt(catapult() + Vec2{0.2f, 5.f});
  aimAt(catapult() + Vec2{0.3f, 5.f});
  for (auto& d : line().pointers[0])
    EXPECT_LE(Vec2::distance(d->startPoint, catapult()), 14.f / 1.5f + 1e-4f);
}

TEST_F(AimTrace, ReleaseAndLowPointerHideEverythingButKeepTheRecords) {
  ASSERT_TRUE(playLevel(twoRows()));
  aimAt(catapult() + Vec2{0.f, 6.f});
  aimAt(catapult() + Vec2{0.1f, 6.f});
  pv::Ball* onLine = ctrl().ballOnLine[0].get();
  ASSERT_NE(onLine, nullptr);
  ASSERT_GT(shownDotsAll(), 0);
  aimAt({0.f, ctrl().lowerLineAngle - 0.5f});
  EXPECT_EQ(shownDotsAll(), 0);
  EXPECT_EQ(ctrl().ballOnLine[0].get(), onLine);
  aimAt(catapult() + Vec2{0.2f, 6.f});
  EXPECT_GT(shownDotsAll(), 0);
  release();
  EXPECT_EQ(shownDotsAll(), 0);
  EXPECT_EQ(ctrl().ballOnLine[0].get(), onLine) << "the flying bubble reads the last trace";
}

TEST_F(AimTrace, TriplePowerupTracesThreeRaysOffsetSideways) {
  ASSERT_TRUE(playLevel(twoRows()));
  ctrl().launchingBall->powerUp(pv::Powerups::TRIPLE);
  Vec2 aim = catapult() + Vec2{0.f, 6.f};
  aimAt(aim);
  aimAt(aim + Vec2{0.01f, 0.f});
  pv::LevelController& m = ctrl();
  for (int r = 0; r < 3; ++r) {
    ASSERT_NE(m.ballOnLine[size_t(r)].get(), nullptr) << r;
    EXPECT_GT(shownDots(r, false), 0) << r;
  }
  float x0 = m.ballOnLine[0]->object().position().x;
  EXPECT_GT(m.ballOnLine[1]->object().position().x, x0) << "ray 1 aims 1.5 to the right";
  EXPECT_LT(m.ballOnLine[2]->object().position().x, x0) << "ray 2 aims 1.5 to the left";
}

TEST_F(AimTrace, NothingIsTracedOverAWidgetOrOutsidePlay) {
  ASSERT_TRUE(playLevel(twoRows()));
  Vec2 aim = catapult() + Vec2{0.f, 6.f};

  // A press that lands on a widget is not an aim, even when the pointer then moves.
  engine->input().setOverUiTest([](Vec2) { return true; });
  aimAt(aim);
  engine->input().setOverUiTest([](Vec2) { return false; });
  aimAt(aim + Vec2{0.1f, 0.f});
  EXPECT_EQ(ctrl().ballOnLine[0].get(), nullptr);
  EXPECT_EQ(shownDotsAll(), 0);
  release();

  pv::LevelController::stopControl = true;
  aimAt(aim);
  aimAt(aim + Vec2{0.1f, 0.f});
  EXPECT_EQ(ctrl().ballOnLine[0].get(), nullptr);
  EXPECT_EQ(shownDotsAll(), 0);
  release();
  pv::LevelController::stopControl = false;

  setStatus(pv::LevelState::WaitForPopup);
  engine->frame();
  ASSERT_NE(status(), pv::LevelState::Playing);
  aimAt(aim);
  aimAt(aim + Vec2{0.1f, 0.f});
  EXPECT_EQ(ctrl().ballOnLine[0].get(), nullptr);
  EXPECT_EQ(shownDotsAll(), 0);
}

TEST_F(AimTrace, RayMeetingOnlyOtherObjectsEndsTenUnitsOut) {
  ASSERT_TRUE(playLevel({{{1, 2, 3}}}));
  // Without the right wall a shot to the right below the field meets only the launcher bubble
  // itself (the cast starts inside it) and a crate.
  scene().find("RightBorder")->setActive(false);
  Vec2 aim = catapult() + Vec2{6.f, 3.5f};
  pv::SceneObject& crate = scene().createObject("Crate");
  crate.setPosition(catapult() + (aim - catapult()).normalized() * 3.f);
  crate.addComponent<pv::BoxCollider2D>();
  engine->frame();
  aimAt(aim);
  aimAt(aim + Vec2{0.f, 0.01f});
  const auto& wp = pv::AimLine::waypoints;
  Vec2 want = catapult() + (aim + Vec2{0.f, 0.01f} - catapult()).normalized() * 10.f;
  EXPECT_EQ(ctrl().ballOnLine[0].get(), nullptr);
  EXPECT_FALSE(ctrl().touchTheBorder[0]);
  EXPECT_NEAR(Vec2::distance(wp[1], want), 0.f, 1e-4f);
  EXPECT_NEAR(Vec2::distance(wp[2], want), 0.f, 1e-4f);
  EXPECT_EQ(shownDots(0, true), 0);
}

TEST_F(AimTrace, OnlyRealWallsStopTheRay) {
  struct Case {
    const char* name;
    int layer;
    bool stops;
  } cases[] = {{"borderForRoundedLevels", 8, false}, {"GameOverBorder", 8, false}, {"Shelf", 8, true}, {"Shelf", 0, false}};
  for (const Case& c : cases) {
    ASSERT_TRUE(playLevel(twoRows()));
    Vec2 aim = catapult() + Vec2{0.f, 7.f};
    // A unit box across the aim halfway between the catapult and the bubbles.
    pv::SceneObject& bar = scene().createObject(c.name);
    bar.setLayer(c.layer);
    bar.setPosition(catapult() + Vec2{0.f, 4.f});
    bar.addComponent<pv::BoxCollider2D>();
    engine->frame();
    aimAt(aim);
    aimAt(aim + Vec2{0.01f, 0.f});
    pv::LevelController& m = ctrl();
    if (c.stops) {
      EXPECT_NEAR(m.collidingPoints[0].y, catapult().y + 3.5f, 1e-3f) << c.name;
      EXPECT_NEAR(pv::AimLine::waypoints[1].y, catapult().y + 3.5f, 1e-3f) << c.name;
    } else {
      EXPECT_NE(m.ballOnLine[0].get(), nullptr) << c.name << " on layer " << c.layer;
      EXPECT_FALSE(m.touchTheBorder[0]);
    }
    release();
  }
}

}  // namespace
