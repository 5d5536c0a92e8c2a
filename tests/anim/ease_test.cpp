/*
 * Checks the easing curves through ease(), easeName() and parseEase(): exact end values, clamping,
 * continuity, range, rise and names. Three of the tests walk the whole enum by casting 0 to
 * kEaseCount - 1, and the two helpers below decide which of those curves get the range or midpoint
 * checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/ease.h"

using namespace pv;

namespace {
// Curves allowed to leave 0 to 1 between their ends. Another curve that does so has to be listed
// here, or the range check fails for it.
bool overshoots(Ease e) {
  return e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack || e == Ease::InElastic ||
         e == Ease::OutElastic || e == Ease::InOutElastic;
}
// Goes by the name's prefix; substr clips a shorter name instead of throwing.
bool isInOut(Ease e) { return easeName(e).substr(0, 5) == "InOut"; }
}  // namespace

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsOutside) {
  for (int i = 0; i < kEaseCount; ++i) {
    Ease e = Ease(i);
    SCOPED_TRACE(std::string(easeName(e)));
    EXPECT_EQ(ease(e, 0.f), 0.f);
    EXPECT_EQ(ease(e, 1.f), 1.f);
    EXPECT_EQ(ease(e, -3.f), 0.f);
    EXPECT_EQ(ease(e, 7.f), 1.f);
    // NaN fails each ordered comparison, so it passes through a clamp unless the clamp is written
    // to catch it.
    EXPECT_EQ(ease(e, std::numeric_limits<float>::quiet_NaN()), 0.f);
  }
}

TEST(Ease, CurvesAreContinuousAndStayInRangeUnlessTheyOvershoot) {
  // A fine sampling catches seams (an in-out form whose halves do not meet) and stray formulas.
  constexpr int n = 4000;
  for (int i = 0; i < kEaseCount; ++i) {
    Ease e = Ease(i);
    SCOPED_TRACE(std::string(easeName(e)));
    float prev = ease(e, 0.f), lo = 0.f, hi = 1.f;
    for (int k = 1; k <= n; ++k) {
      float v = ease(e, float(k) / n);
      // Samples are 1/4000 = 0.00025 apart, so the 0.05 limit allows a slope of up to 200 before
      // it counts as a jump.
      ASSERT_LT(std::fabs(v - prev), 0.05f) << "jump at t=" << float(k) / n;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
      prev = v;
    }
    if (!overshoots(e)) {
      EXPECT_GE(lo, 0.f);
      EXPECT_LE(hi, 1.f);
    }
    if (isInOut(e)) {
      EXPECT_NEAR(ease(e, 0.5f), 0.5f, 1e-5f);
    }
  }
}

TEST(Ease, BackOvershootsByAboutTenPercent) {
  float maxOut = 0.f, minIn = 0.f;
  for (int k = 0; k <= 1000; ++k) {
    maxOut = std::max(maxOut, ease(Ease::OutBack, k / 1000.f));
    minIn = std::min(minIn, ease(Ease::InBack, k / 1000.f));
  }
  EXPECT_NEAR(maxOut, 1.1f, 0.01f);  // the pop-in's bulge
  EXPECT_NEAR(minIn, -0.1f, 0.01f);
  EXPECT_GT(ease(Ease::OutElastic, 0.1f), 1.f);
  EXPECT_LT(ease(Ease::OutBounce, 0.5f), 1.f);
}

TEST(Ease, PolynomialFamiliesRiseMonotonically) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutCubic, Ease::InOutQuart, Ease::OutQuint, Ease::InOutSine,
                 Ease::InExpo, Ease::InOutExpo, Ease::OutCirc, Ease::InOutCirc}) {
    SCOPED_TRACE(std::string(easeName(e)));
    float prev = 0.f;
    for (int k = 1; k <= 500; ++k) {
      float v = ease(e, k / 500.f);
      ASSERT_GE(v, prev);
      prev = v;
    }
  }
  EXPECT_LT(ease(Ease::InQuad, 0.5f), 0.5f);
  EXPECT_GT(ease(Ease::OutQuad, 0.5f), 0.5f);
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
  for (int i = 0; i < kEaseCount; ++i) EXPECT_EQ(parseEase(easeName(Ease(i))), Ease(i));
  EXPECT_EQ(parseEase("OutBack"), Ease::OutBack);
  EXPECT_FALSE(parseEase("outback").has_value());
  EXPECT_FALSE(parseEase("").has_value());
}
