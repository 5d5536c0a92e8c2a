// Every shot is reported with the cell the aim line predicted and the cell it settled in, and the
// two agree: a straight shot, a bank shot and a shot at the top wall, a line that would slip between
// two bubbles, and the bot's every shot on the first shipped levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "aim/aim_fixture.h"
#include "bot/headless_play.h"
#include "bubbles/flight/shot_report.h"

namespace shotreport {

using ctrltest::LevelSpec;
using pv::Ball;
using pv::ShotReport;
using pv::Vec2;

struct ShotReports : aimtest::AimFixture {
  std::vector<ShotReport> reports;
  pv::Ref<Ball> traced;  // the bubble the line ended on when the last shot was released
  void SetUp() override {
    AimFixture::SetUp();
    pv::ShotReports::observer = [this](const ShotReport& r) { reports.push_back(r); };
  }
  void TearDown() override {
    pv::ShotReports::observer = nullptr;
    AimFixture::TearDown();
  }
  pv::Ball* cellBall(int row, int col) {
    for (Ball* b : fieldBubbles())
      if (b->square && b->square->row == row && b->square->col == col) return b;
    return nullptr;
  }
  Vec2 cellPos(int row, int col) { return pv::GridBuilder::Instance->cellAt(row, col)->object().position(); }
  /// Holds the aim at `p` for a few frames (so the line traces it) and releases; the shot bubble.
  Ball* shootAt(Vec2 p) {
    runUntil([this] { return ctrl().catapultBubble() && ctrl().catapultBubble()->newBall; }, 2.0);
    Ball* b = ctrl().catapultBubble();
    aimAt(p);
    aimAt(p + Vec2{0.f, 0.001f});
    traced = ctrl().ballOnLine[0];
    release();
    return b;
  }
  bool beside(int row, int col, const pv::Ball& target) {
    for (pv::GridCell* sq : pv::GridBuilder::Instance->cellsAround(target.square.get(), 1))
      if (sq->row == row && sq->col == col) return true;
    return false;
  }
};

TEST_F(ShotReports, EachShotIsReportedOnceWithWhatItWasAndAgreesWithTheAimLine) {
  struct Case {
    const char* what;
    int targetRow, targetCol;  // the bubble the aim is meant for; −1: the top wall
    bool offTheRightWall;
  };
  const Case cases[] = {
      {"straight at a bubble", 1, 3, false},
      {"off the right wall", 1, 0, true},
      {"at the top wall", -1, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    LevelSpec l{{{1, 2, 3, 1, 2, 3, 1, 0, 0, 0, 0}, {3, 2, 1, 3, 0, 0, 0, 0, 0, 0, 0}}};
    l.star1 = l.star2 = l.star3 = 100000;
    ASSERT_TRUE(playLevel(l));
    Vec2 aim;
    if (c.targetRow < 0) {
      aim = catapult() + (cellPos(0, c.targetCol) - catapult()) * 0.5f;
    } else if (c.offTheRightWall) {
      const Vec2 t = cellBall(c.targetRow, c.targetCol)->object().position();
      aim = {2.f * wallInnerX("RightBorder") - t.x, t.y};
    } else {
      aim = cellBall(c.targetRow, c.targetCol)->object().position();
    }
    const float movesBefore = pv::LevelRecord::limitAmount();
    Ball* b = shootAt(aim);
    ASSERT_NE(b, nullptr);
    const pv::ItemColor colour = b->itemKind()->color;
    ASSERT_TRUE(runUntil([&] { return !reports.empty(); }, 5.0));
    frames(30);
    ASSERT_EQ(reports.size(), 1u);
    const ShotReport& r = reports.front();
    EXPECT_TRUE(r.predicted());
    EXPECT_TRUE(r.landed());
    EXPECT_EQ(r.predictedRow, r.landedRow);
    EXPECT_EQ(r.predictedCol, r.landedCol);
    EXPECT_EQ(r.color, colour);
    EXPECT_EQ(r.movesLeft, int(movesBefore) - 1);
    EXPECT_LT(Vec2::distance(r.aim, aim), 0.05f);
    if (c.targetRow < 0) {
      EXPECT_EQ(r.landedRow, 0) << "a shot at the top wall settles in the top row";
    } else {
      ASSERT_TRUE(traced);
      EXPECT_EQ(ctrl().touchTheBorder[0], c.offTheRightWall);
      EXPECT_TRUE(beside(r.landedRow, r.landedCol, *traced))
          << "it settles beside the bubble it touched: (" << r.landedRow << ", " << r.landedCol << ")";
    }
  }
}

TEST_F(ShotReports, ALineAimedThroughTheSliverBetweenTwoBubblesEndsOnThem) {
  // Row 2's bubbles (2,5) and (2,6) leave a sliver between their boxes, right under (1,5). A ray
  // slips through it and a bubble does not: the line must end on the pair, and the shot settle
  // beside what it touched, where the line said.
  LevelSpec l{{{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}, {3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1}, {0, 0, 0, 0, 0, 3, 1, 0, 0, 0, 0}}};
  l.star1 = l.star2 = l.star3 = 100000;
  ASSERT_TRUE(playLevel(l));
  Ball* left = cellBall(2, 5);
  Ball* right = cellBall(2, 6);
  Ball* behind = cellBall(1, 5);
  ASSERT_TRUE(left && right && behind);
  const Vec2 gap = (left->object().position() + right->object().position()) * 0.5f;
  aimAt(gap);
  aimAt(gap + Vec2{0.f, 0.0001f});
  Ball* on = ctrl().ballOnLine[0].get();
  EXPECT_TRUE(on == left || on == right) << "the line ended on " << (on && on->square ? on->square->row : -1) << ", "
                                         << (on && on->square ? on->square->col : -1);
  release();
  ASSERT_TRUE(runUntil([&] { return !reports.empty(); }, 5.0));
  EXPECT_TRUE(reports.front().agrees());
  EXPECT_GE(reports.front().landedRow, 3);
}

TEST_F(ShotReports, TheBotsEveryShotOnTheFirstLevelsLandsWhereTheAimLinePredicted) {
  constexpr int kLevels = 12;
  for (int n = 1; n <= kLevels; ++n)
    std::filesystem::copy_file(std::filesystem::path(testenv::shippedAssets()) / "Levels" / (std::to_string(n) + ".txt"),
                               assets / "Levels" / (std::to_string(n) + ".txt"),
                               std::filesystem::copy_options::overwrite_existing);
  for (int n = 1; n <= kLevels; ++n) {
    pv::BotResult r = pv::playLevelHeadless(*engine, n, 60ull * 60ull * 10ull);
    EXPECT_FALSE(r.gaveUp) << r.summary();
  }
  ASSERT_GE(reports.size(), size_t(kLevels));
  int disagreeing = 0;
  for (const ShotReport& r : reports)
    if (!r.agrees()) {
      ++disagreeing;
      ADD_FAILURE() << "predicted (" << r.predictedRow << ", " << r.predictedCol << "), landed (" << r.landedRow << ", "
                    << r.landedCol << "), aim (" << r.aim.x << ", " << r.aim.y << ")";
    }
  EXPECT_EQ(disagreeing, 0) << "of " << reports.size() << " shots";
}

}  // namespace shotreport
