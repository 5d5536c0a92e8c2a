/*
 * Checks `Curve`, which gives a value for a time from sorted keys and their tangents, and
 * `CurvePath2D`, which runs a smooth path through points and can be read by parameter or by share
 * of its length. The tests need no engine and share no state: each builds its own curve and
 * compares it with hand-worked values or with dense samples. Bad or scarce input, such as NaN,
 * repeated keys or points, and empty or single-entry data, must still give defined results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/curve.h"
#include "engine/anim/curve_path.h"

using namespace pv;

namespace {
// The keys are unevenly spaced, and both interior ones are extrema: a peak at 1 and a dip at 1.5.
Curve sample() { return Curve{{0.f, 0.f}, {1.f, 2.f}, {1.5f, -1.f}, {4.f, 3.f}}; }
}  // namespace

TEST(Curve, PassesThroughItsKeysAndHoldsOutside) {
  // Mode 0 keeps the tangents the constructor gives; the other two recompute them. Keys and ends
  // must hold in all three.
  for (int mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(mode);
    Curve c = sample();
    if (mode == 1) c.smoothTangents();
    if (mode == 2) c.linearTangents();
    for (const CurveKey& k : c.keys()) EXPECT_FLOAT_EQ(c.evaluate(k.time), k.value);
    EXPECT_EQ(c.evaluate(-5.f), 0.f);
    EXPECT_EQ(c.evaluate(99.f), 3.f);
    // A NaN time must not spread into the result.
    EXPECT_EQ(c.evaluate(std::numeric_limits<float>::quiet_NaN()), 0.f);
  }
  EXPECT_EQ(Curve().evaluate(1.f), 0.f);
  Curve one{{2.f, 7.f}};
  one.smoothTangents();
  EXPECT_EQ(one.evaluate(0.f), 7.f);
  EXPECT_EQ(one.evaluate(5.f), 7.f);
}

TEST(Curve, SmoothedTangentsAreContinuousThroughInteriorKeys) {
  Curve c = sample();
  c.smoothTangents();
  // The end keys are left out because they have a neighbour on one side only.
  for (int i = 1; i + 1 < c.size(); ++i) {
    const float t = c.keys()[i].time, h = 1e-3f;
    EXPECT_NEAR(c.slope(t - 1e-5f), c.slope(t + 1e-5f), 5e-3f) << "key " << i;
    // The slope is the one between the neighbours (Catmull-Rom style).
    const CurveKey &a = c.keys()[i - 1], &b = c.keys()[i + 1];
    // For the key at 1 this is (-1 - 0) / (1.5 - 0), about -0.67.
    EXPECT_FLOAT_EQ(c.keys()[i].outTangent, (b.value - a.value) / (b.time - a.time));
    // The derivative agrees with the value's change.
    EXPECT_NEAR((c.evaluate(t + h) - c.evaluate(t - h)) / (2 * h), c.slope(t), 0.05f);
  }
  // Linear tangents leave a corner instead.
  Curve l = sample();
  l.linearTangents();
  // The slope is 2 before the key at 1 and -3 / 0.5 = -6 after it.
  EXPECT_GT(std::fabs(l.slope(0.999f) - l.slope(1.001f)), 1.f);
  EXPECT_NEAR(l.evaluate(0.5f), 1.f, 1e-6f);
  EXPECT_NEAR(l.evaluate(2.75f), 1.f, 1e-6f);
}

TEST(Curve, FlatAtExtremaNeverOvershootsAKey) {
  Curve c{{0.f, 0.f}, {0.2f, 1.2f}, {0.3f, 1.f}, {1.f, 1.f}};
  c.smoothTangents(true);
  float hi = 0.f;
  for (int i = 0; i <= 1000; ++i) hi = std::max(hi, c.evaluate(i / 1000.f));
  EXPECT_NEAR(hi, 1.2f, 1e-5f);
  Curve plain = c;
  // Recomputing on a copy replaces the flat tangents. The key at 0.2 then gets slope 1 / 0.3, so
  // the curve is still rising as it passes 1.2.
  plain.smoothTangents(false);
  float hiPlain = 0.f;
  for (int i = 0; i <= 1000; ++i) hiPlain = std::max(hiPlain, plain.evaluate(i / 1000.f));
  EXPECT_GT(hiPlain, 1.2f);
}

TEST(Curve, KeysAreSortedAndBadKeysDropped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Curve c{{2.f, 20.f}, {0.f, 0.f}, {1.f, 10.f}, {1.f, 11.f}, {nan, 5.f}, {3.f, nan}};
  ASSERT_EQ(c.size(), 3);
  EXPECT_EQ(c.keys()[0].time, 0.f);
  EXPECT_EQ(c.keys()[1].value, 11.f);  // the later key at one time wins
  EXPECT_EQ(c.addKey(nan, 1.f), -1);
  // `addKey` returns the index the key has after sorting, or -1 when it is refused. Adding at a
  // time already taken replaces the value and leaves the size alone.
  EXPECT_EQ(c.addKey(0.5f, 3.f), 1);
  EXPECT_EQ(c.addKey(0.5f, 4.f), 1);
  EXPECT_EQ(c.size(), 4);
  EXPECT_EQ(c.evaluate(0.5f), 4.f);
}

TEST(CurvePath2D, EndsAtItsPointsAndPassesThroughTheMiddleOnes) {
  std::vector<Vec2> pts{{0.f, 0.f}, {2.f, 3.f}, {2.f, 3.f}, {5.f, 1.f}, {6.f, 6.f}};
  CurvePath2D path(pts);
  EXPECT_EQ(path.points().size(), 4u);  // the repeated point is dropped
  EXPECT_EQ(path.evaluate(0.f), Vec2(0.f, 0.f));
  EXPECT_EQ(path.evaluate(1.f), Vec2(6.f, 6.f));
  EXPECT_EQ(path.evaluate(-1.f), Vec2(0.f, 0.f));
  EXPECT_EQ(path.evaluate(2.f), Vec2(6.f, 6.f));
  EXPECT_EQ(path.evaluateByDistance(1.f), Vec2(6.f, 6.f));
  // Each interior point is reached near the parameter of its share of the chord length.
  for (Vec2 p : {Vec2{2.f, 3.f}, Vec2{5.f, 1.f}}) {
    float best = 1e9f;
    for (int i = 0; i <= 2000; ++i) best = std::min(best, Vec2::distance(path.evaluate(i / 2000.f), p));
    EXPECT_LT(best, 1e-2f);
  }
  // Smooth: no corner at the interior points.
  for (int i = 1; i < 400; ++i) {
    Vec2 a = path.direction((i - 1) / 400.f), b = path.direction(i / 400.f);
    // A dot product above 0.98 means the direction turns by less than about 11.5 degrees between
    // samples.
    ASSERT_GT(Vec2::dot(a, b), 0.98f) << i;
  }
  float polyline = 0.f;
  for (size_t i = 1; i < path.points().size(); ++i)
    polyline += Vec2::distance(path.points()[i - 1], path.points()[i]);
  EXPECT_GE(path.length(), polyline - 1e-3f);  // a curve through the points is never shorter
  EXPECT_LT(path.length(), polyline * 1.3f);
}

TEST(CurvePath2D, StraightPathsMeasureExactlyAndMoveEvenly) {
  CurvePath2D line({{0.f, 0.f}, {1.f, 0.f}, {3.f, 0.f}});
  EXPECT_NEAR(line.length(), 3.f, 1e-3f);
  // The argument is a share of the length, not a distance: half of 3 is 1.5, although the middle
  // point lies at 1.
  EXPECT_NEAR(line.evaluateByDistance(0.5f).x, 1.5f, 1e-3f);
  EXPECT_NEAR(line.evaluate(1.f / 3.f).x, 1.f, 1e-5f);
  EXPECT_NEAR(line.direction(0.5f).x, 1.f, 1e-5f);

  // The pet's flight: an arc bending left of the way from bubble to goal.
  CurvePath2D arc = CurvePath2D::arc({0.f, 0.f}, {4.f, 0.f}, 0.25f);
  EXPECT_EQ(arc.evaluate(0.f), Vec2(0.f, 0.f));
  EXPECT_EQ(arc.evaluate(1.f), Vec2(4.f, 0.f));
  // The bend is a fraction of the straight distance: 0.25 of 4 puts the middle 1 unit to the left
  // of the way.
  EXPECT_NEAR(arc.evaluate(0.5f).y, 1.f, 1e-4f);
  EXPECT_GT(arc.length(), 4.f);

  // With fewer than two points there is no segment to measure, so direction and length are zero.
  CurvePath2D none, single({{1.f, 2.f}});
  EXPECT_EQ(none.evaluate(0.5f), Vec2(0.f, 0.f));
  EXPECT_EQ(single.evaluate(0.5f), Vec2(1.f, 2.f));
  EXPECT_EQ(single.direction(0.5f), Vec2(0.f, 0.f));
  EXPECT_EQ(single.length(), 0.f);
}
