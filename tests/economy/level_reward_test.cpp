// The reward a won level owes, kept in the store until it is paid: the economy pays it when the
// game quits and when a later run wakes it (a run that was killed before the reward was paid), once,
// and a damaged debt never pays more than the best reward.
#include <gtest/gtest.h>

#include "economy/level_reward.h"
#include "economy_fixture.h"

namespace pvtest {
namespace {

using pv::Economy;
namespace levelreward = pv::levelreward;

struct LevelReward : EconomyFixture {};

TEST_F(LevelReward, ADebtIsRecordedRaisedAndNeverLowered) {
  load("map");
  EXPECT_EQ(levelreward::owedStars(prefs()), 0);
  const std::pair<int, int> steps[] = {{0, 1}, {2, 2}, {1, 2}, {3, 3}, {2, 3}, {7, 3}};
  for (auto [won, owed] : steps) {
    levelreward::owe(prefs(), won);
    EXPECT_EQ(levelreward::owedStars(prefs()), owed) << "won with " << won;
  }
}

TEST_F(LevelReward, ARunEndedBeforeThePaymentIsPaidAtTheNextStartOnce) {
  load("map");
  const int gems = Economy::gems, stars = Economy::stars;
  levelreward::owe(prefs(), 2);
  prefs().save();
  // The process dies here: no quit hook runs. The next run's economy pays when it wakes.
  restart();
  ASSERT_TRUE(onDisk()->has("LevelRewardOwed")) << "nothing paid it on the way down";
  load("map");
  EXPECT_EQ(Economy::gems, gems + 80000);
  EXPECT_EQ(Economy::stars, stars + 2);
  EXPECT_EQ(levelreward::owedStars(prefs()), 0);
  auto disk = onDisk();
  EXPECT_EQ(disk->getInt("Gems"), gems + 80000);
  EXPECT_FALSE(disk->has("LevelRewardOwed")) << "the paid debt is gone from the file";
  load("menu");  // another wake owes nothing more
  EXPECT_EQ(Economy::gems, gems + 80000);
}

TEST_F(LevelReward, QuittingPaysTheDebtBeforeTheStoreCloses) {
  load("map");
  const int gems = Economy::gems, stars = Economy::stars;
  levelreward::owe(prefs(), 3);
  engine->notifyQuit();
  EXPECT_EQ(Economy::gems, gems + 120000);
  EXPECT_EQ(Economy::stars, stars + 3);
  auto disk = onDisk();
  EXPECT_EQ(disk->getInt("Gems"), gems + 120000);
  EXPECT_FALSE(disk->has("LevelRewardOwed"));
}

TEST_F(LevelReward, ADamagedDebtPaysAtMostTheBestRewardAndNonsenseNothing) {
  const std::pair<int, int> cases[] = {{99, 120000}, {-5, 0}, {0, 0}};
  for (auto [stored, coins] : cases) {
    SCOPED_TRACE(stored);
    load("map");
    const int gems = Economy::gems;
    prefs().setInt("LevelRewardOwed", stored);
    prefs().save();
    load("menu");
    EXPECT_EQ(Economy::gems, gems + coins);
    EXPECT_FALSE(prefs().has("LevelRewardOwed"));
  }
}

}  // namespace
}  // namespace pvtest
