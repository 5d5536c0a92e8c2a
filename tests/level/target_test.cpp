#include <gtest/gtest.h>

#include "level/level_data.h"
#include "level/target_manager.h"
#include "level_support.h"

using namespace pv;
using pvtest::LevelFixture;
using pvtest::LogCapture;

TEST(TargetManagerTest, RescuePetsCountsTowardsTheTotal) {
  TargetManager m(TargetType::RescuePets);
  ASSERT_NE(m.target, nullptr);
  EXPECT_NE(dynamic_cast<CubTarget*>(m.target.get()), nullptr);
  m.SetTotalTargetCount(4);
  for (int i = 0; i < 3; ++i) {
    m.AddTargetCount(1);
    EXPECT_FALSE(m.CheckTargetComplete()) << i;
  }
  m.AddTargetCount(1);
  EXPECT_TRUE(m.CheckTargetComplete());
  EXPECT_EQ(m.GetTargetCount(), 4);
  EXPECT_EQ(m.GetTotalTargetCount(), 4);
  m.AddTargetCount(3);  // no upper bound
  EXPECT_EQ(m.GetTargetCount(), 7);
  // Through the interface as well.
  const ITargetCheck& check = *m.target;
  EXPECT_TRUE(check.CheckTargetComplete());
}

TEST(TargetManagerTest, NoPetsIsCompleteAtOnce) {
  TargetManager m(TargetType::RescuePets);
  EXPECT_TRUE(m.CheckTargetComplete());
}

TEST(TargetManagerTest, OnlyTopAndRoundAskForCubs) {
  struct Case {
    int type;
    int cubMessages;
  } cases[] = {{0, 1}, {1, 1}, {2, 0}, {3, 0}, {-1, 0}, {99, 0}};
  for (auto c : cases) {
    LogCapture log;
    TargetManager m(static_cast<TargetType>(c.type));
    EXPECT_EQ(log.count(log::Level::Error, "Please add some cubs to the level!"), c.cubMessages) << c.type;
    EXPECT_EQ(m.GetTarget(), static_cast<TargetType>(c.type));
    EXPECT_EQ(m.target != nullptr, c.type == 2) << c.type;
    if (c.type != 2) {
      // A manager without a counter counts nothing and is never complete.
      m.SetTotalTargetCount(0);
      m.AddTargetCount(5);
      EXPECT_EQ(m.GetTargetCount(), 0);
      EXPECT_EQ(m.GetTotalTargetCount(), 0);
      EXPECT_FALSE(m.CheckTargetComplete());
    }
  }
}

TEST_F(LevelFixture, WinNeedsEveryPetAndAStar) {
  LevelData::SetTarget(TargetType::RescuePets);
  LevelData::SetTotalTargetCount(2);
  int stars = 0;
  LevelData::setStarsSource([&] { return stars; });
  LevelData::AddTargetCount(2);
  EXPECT_FALSE(LevelData::CheckTargetComplete());  // pets saved, no star yet
  stars = 1;
  EXPECT_TRUE(LevelData::CheckTargetComplete());
  LevelData::SetTotalTargetCount(3);
  EXPECT_FALSE(LevelData::CheckTargetComplete());  // a star, a pet still missing
  EXPECT_EQ(LevelData::GetTargetCount(), 2);
  EXPECT_EQ(LevelData::GetTotalTargetCount(), 3);
}

TEST_F(LevelFixture, WithoutAStarSourceTheLevelIsNeverWon) {
  LevelData::SetTarget(TargetType::RescuePets);
  EXPECT_FALSE(LevelData::CheckTargetComplete());
  LevelData::setStarsSource([] { return 3; });
  EXPECT_TRUE(LevelData::CheckTargetComplete());
  LevelData::resetForTests();
  EXPECT_FALSE(LevelData::CheckTargetComplete());  // no manager after a reset
}

TEST_F(LevelFixture, TargetQueriesWithoutAManager) {
  EXPECT_EQ(LevelData::targetManager, nullptr);
  EXPECT_FALSE(LevelData::IsTargetCubs());
  EXPECT_EQ(LevelData::GetTarget(), TargetType::Top);
  EXPECT_EQ(LevelData::GetTargetCount(), 0);
  LevelData::AddTargetCount(1);
  LevelData::SetTotalTargetCount(1);
  EXPECT_EQ(LevelData::GetTotalTargetCount(), 0);
  LevelData::SetTarget(TargetType::RescuePets);
  EXPECT_TRUE(LevelData::IsTargetCubs());
  LevelData::AddTargetCount(1);
  LevelData::SetTarget(TargetType::RescuePets);  // a new manager restarts the count
  EXPECT_EQ(LevelData::GetTargetCount(), 0);
}
