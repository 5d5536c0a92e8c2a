// The bot's preview of the aiming line against the line itself: every shot the planner offers,
// aimed with the real pointer, must show the record the planner expects (the bubble for straight
// and bank shots, the free cell at the top wall).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "bot/bot_fixture.h"
#include "bot/level_view.h"
#include "bot/shot_planner.h"

namespace {
using bottest::BotFixture;
using ctrltest::LevelSpec;

struct ShotPreview : BotFixture, ::testing::WithParamInterface<bool> {};

TEST_P(ShotPreview, EveryOfferedShotIsWhatTheAimingLineShows) {
  // A wall of bubbles on one side with the other side open: straight shots, bank shots off both
  // walls (the far ones crossing the field) and shots at the top wall are all on offer.
  LevelSpec l;
  l.rows = {{1, 2, 3, 1, 2, 0, 0, 0, 0, 3, 3},
            {2, 3, 1, 2, 3, 0, 0, 0, 0, 1, 0},
            {3, 1, 2, 3, 11, 0, 0, 0, 0, 0, 0},
            {1, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0},
            {2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0}};
  if (GetParam())
    for (auto& row : l.rows) std::reverse(row.begin(), row.end());
  ASSERT_TRUE(playLevel(l));
  std::optional<pv::LevelView> view = pv::lookAtLevel(scene());
  ASSERT_TRUE(view.has_value());
  const pv::ShotPlanner planner(scene(), view->field, view->shape, view->from, view->area);
  std::map<pv::ShotPath::Kind, int> kinds, wrong;
  int leftBanks = 0, rightBanks = 0;
  for (const pv::ShotOption& o : planner.options()) {
    ASSERT_GE(o.landing, 0);
    ++kinds[o.kind];
    if (o.kind == pv::ShotPath::Kind::Bank) ++(o.aim.x < 0.f ? leftBanks : rightBanks);
    aimAt(o.aim);
    aimAt(o.aim);
    const pv::LevelController& ms = ctrl();
    bool ok = false;
    switch (o.kind) {
      case pv::ShotPath::Kind::Straight:
        ok = ms.ballOnLine[0].get() == o.target.get() && !ms.touchTheBorder[0];
        break;
      case pv::ShotPath::Kind::Bank:
        ok = ms.ballOnLine[0].get() == o.target.get() && ms.touchTheBorder[0];
        break;
      case pv::ShotPath::Kind::Top:
        ok = o.topCell && ms.reverseCells[0].get() == o.topCell.get();
        break;
    }
    if (!ok) ++wrong[o.kind];
  }
  cancelAim();
  EXPECT_GE(kinds[pv::ShotPath::Kind::Straight], 5);
  EXPECT_GE(leftBanks, 2) << "the two walls turn the line differently; both are followed";
  EXPECT_GE(rightBanks, 2);
  EXPECT_GE(kinds[pv::ShotPath::Kind::Top], 3);
  EXPECT_EQ(wrong[pv::ShotPath::Kind::Straight], 0) << kinds[pv::ShotPath::Kind::Straight] << " straight";
  EXPECT_EQ(wrong[pv::ShotPath::Kind::Bank], 0) << kinds[pv::ShotPath::Kind::Bank] << " bank";
  EXPECT_EQ(wrong[pv::ShotPath::Kind::Top], 0) << kinds[pv::ShotPath::Kind::Top] << " top";
}
INSTANTIATE_TEST_SUITE_P(BothSides, ShotPreview, ::testing::Values(false, true));

TEST_F(BotFixture, ScoresPutFreedPetsFirstAndAvoidBurying) {
  // A red pet under two reds: a red shot below them frees it; a green shot only buries it.
  LevelSpec l;
  l.rows = {{1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 13, 2, 2, 2, 2, 2, 2}};
  l.colorLimit = 3;
  ASSERT_TRUE(playLevel(l));
  std::optional<pv::LevelView> view = pv::lookAtLevel(scene());
  ASSERT_TRUE(view.has_value());
  const pv::ShotPlanner planner(scene(), view->field, view->shape, view->from, view->area);
  std::vector<pv::ScoredShot> red = planner.rank(pv::ItemColor::RED);
  ASSERT_FALSE(red.empty());
  EXPECT_EQ(red.front().outcome.petsFreed, 1);
  EXPECT_GE(red.front().outcome.popped, 3);
  std::vector<pv::ScoredShot> violet = planner.rank(pv::ItemColor::VIOLET);
  ASSERT_FALSE(violet.empty());
  EXPECT_EQ(violet.front().outcome.popped, 0);
  EXPECT_EQ(violet.front().outcome.coversPet, 0) << "with nothing to pop it keeps away from the pet";
  // Ranking is a plain order of the scores.
  for (size_t i = 1; i < red.size(); ++i) EXPECT_GE(red[i - 1].score, red[i].score);
}

}  // namespace
