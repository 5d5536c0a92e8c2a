// Score, stars and the score bar, and the combo counter with its sounds.
#include <algorithm>

#include "controller_fixture.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

using namespace pv;
using ctrltest::LevelSpec;

using ScoreAndStars = ctrltest::ControllerFixture;

namespace {
// The handle is tested before use, so a star object that does not exist counts as not shown.
bool ctrlShown(ObjectHandle h) { return h && h->activeSelf(); }
}  // namespace

// All steps run in one level and stars are never taken back, so the rows must stay in ascending
// score order. The bar shows score ÷ star3: 250 of 300 fills about 0.83.
TEST_F(ScoreAndStars, StarsFollowTheThresholdsAndNeverGoDown) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}, 30, 100, 200, 300}));
  ScoreBar& bar = *ScoreBar::Instance;
  UIImage& fill = *bar.slider;
  struct Step {
    int score;
    int stars;
    bool shown[3];
    float fill;
  } steps[] = {
      {0, 0, {false, false, false}, 0.f},
      {99, 0, {false, false, false}, 0.33f},
      {100, 1, {true, false, false}, 1.f / 3.f},   // equal to star1 earns it
      {250, 2, {true, true, false}, 250.f / 300.f},
      {299, 2, {true, true, false}, 299.f / 300.f},
      {300, 3, {true, true, true}, 1.f},
      {900, 3, {true, true, true}, 1.f},           // the bar never runs past its end
  };
  for (const Step& k : steps) {
    SCOPED_TRACE(k.score);
    LevelController::score = k.score;
    // The score is a plain static value; the stars and the bar catch up with it in the next frame.
    frames(1);
    EXPECT_EQ(ctrl().stars, k.stars);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ctrlShown(ctrl().starsObject[size_t(i)]), k.shown[i]) << "star " << i;
    EXPECT_NEAR(fill.fillAmount, k.fill, 0.005f);
  }
  LevelController::score = 10;  // a score set lower (it never is in play) takes no star away
  frames(1);
  EXPECT_EQ(ctrl().stars, 3);
  EXPECT_EQ(levelLinks().stars(), 3);
}

TEST_F(ScoreAndStars, AJumpOverTwoThresholdsEarnsBothStarsInOneFrame) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}, 30, 100, 200, 300}));
  LevelController::score = 250;
  frames(1);
  EXPECT_EQ(ctrl().stars, 2);
  EXPECT_TRUE(ctrlShown(ctrl().starsObject[0]));
  EXPECT_TRUE(ctrlShown(ctrl().starsObject[1]));
  EXPECT_FALSE(ctrlShown(ctrl().starsObject[2]));
}

TEST_F(ScoreAndStars, TheMarkersStandWhereTheThresholdsLieAlongTheBar) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}, 30, 150, 240, 400}));
  ScoreBar& bar = *ScoreBar::Instance;
  // Positions are measured from the bar's centre, hence the half width taken off: 37 percent lies
  // 0.13 widths left of it, 60 percent 0.10 right. 150 · 100 ÷ 400 is 37.5 and is cut to 37.
  const float w = uiRectOf(bar.object()).size().x;
  ASSERT_GT(w, 0.f);
  // p = star · 100 ÷ star3 in whole numbers: 37 and 60.
  EXPECT_NEAR(uiRectOf(*bar.object().findChild("Star1")).anchoredPosition.x, w * 0.37f - w / 2.f, 1e-3f);
  EXPECT_NEAR(uiRectOf(*bar.object().findChild("Star2")).anchoredPosition.x, w * 0.60f - w / 2.f, 1e-3f);
  EXPECT_FLOAT_EQ(bar.maxWidth, 1.f) << "the fill the scene data gives is the full length";
}

TEST(ScoreBarMarkers, PercentOfTheThreeStarScore) {
  struct Case {
    int star, star3, percent;
  } cases[] = {
      {100, 300, 33}, {200, 300, 66}, {300, 300, 100}, {0, 300, 0},
      {400, 300, 100},                // a threshold past the third stays on the bar
      {-50, 300, 0},
      {50, 0, 100},                   // no three-star score: every star is reached at once
      {2'000'000'000, 2'100'000'000, 95},  // no overflow on the way
  };
  // In the last row 2,000,000,000 · 100 does not fit in 32 bits, so the product needs a wider
  // type; the quotient 95.2 is cut to 95. The row with star3 at 0 must be answered without
  // dividing.
  for (const Case& k : cases) EXPECT_EQ(ScoreBar::markerPercent(k.star, k.star3), k.percent) << k.star << "/" << k.star3;
}

TEST_F(ScoreAndStars, TheScoreBarShowsAFractionOfItsFullLengthAndNoMore) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
  ScoreBar& bar = *ScoreBar::Instance;
  // A full length other than 1 shows that the fraction is limited first and then scaled: 3 becomes
  // 1 and fills 0.8, not 2.4. NaN compares false with everything, so an ordinary clamp could let
  // it through; here it must give 0.
  bar.maxWidth = 0.8f;
  struct Case {
    float fraction, fill;
  } cases[] = {{0.f, 0.f}, {0.5f, 0.4f}, {1.f, 0.8f}, {3.f, 0.8f}, {-1.f, 0.f}, {std::nanf(""), 0.f}};
  for (const Case& k : cases) {
    bar.updateDisplay(k.fraction);
    EXPECT_NEAR(bar.slider->fillAmount, k.fill, 1e-6f) << k.fraction;
  }
}

using Combo = ctrltest::ControllerFixture;

// Counts 1 to 5 play clip count − 1. From 6 on the pair stays at clips 4 and 3, however long the
// run gets.
TEST_F(Combo, TheCountPlaysARisingClipAndALongRunAddsAnother) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
  struct Case {
    int count;
    std::vector<std::string> clips;
  } cases[] = {
      {0, {}},
      {1, {"combo[0]"}},
      {2, {"combo[1]"}},
      {5, {"combo[4]"}},
      {6, {"combo[4]", "combo[3]"}},
      {7, {"combo[4]", "combo[3]"}},
      {40, {"combo[4]", "combo[3]"}},
      {-3, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.count);
    engine->audio().clearRecordedPlays();
    ctrl().setComboCount(k.count);
    // The count is stored as given, even when it is negative and plays nothing.
    EXPECT_EQ(ctrl().comboCount(), k.count);
    std::vector<std::string> combos;
    // Keeps only names that start with "combo", so other sounds cannot upset the comparison.
    for (const std::string& c : playedClips())
      if (c.rfind("combo", 0) == 0) combos.push_back(c);
    EXPECT_EQ(combos, k.clips);
  }
}

TEST_F(Combo, ABankWithFewerComboClipsPlaysWhatItHas) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
  // Leaves only indices 0 and 1. A clip beyond the end is skipped in silence, with no fallback to
  // the last one, while count 2 still reaches index 1.
  SoundBank::Instance->combo.resize(2);
  engine->audio().clearRecordedPlays();
  ctrl().setComboCount(7);  // asks for clips 4 and 3
  EXPECT_TRUE(playedClips().empty());
  ctrl().setComboCount(2);
  EXPECT_EQ(playedClips(), std::vector<std::string>{"combo[1]"});
}
