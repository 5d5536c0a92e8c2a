#include <gtest/gtest.h>

#include "level/level_record.h"
#include "level/target_manager.h"
#include "level_support.h"

using namespace pv;
using pvtest::LevelFixture;
using pvtest::LogCapture;

TEST(TargetManagerTest, RescuePetsCountsTowardsTheTotal) {
  TargetManager m(TargetType::RescuePets);
  ASSERT_NE(m.target, nullptr);
  EXPECT_NE(dynamic_cast<PetTarget*>(m.target.get()), nullptr);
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
  const TargetCheck& check = *m.target;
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
  LevelRecord::SetTarget(TargetType::RescuePets);
  LevelRecord::SetTotalTargetCount(2);
  int stars = 0;
  LevelRecord::setStarsSource([&] { return stars; });
  LevelRecord::AddTargetCount(2);
  EXPECT_FALSE(LevelRecord::CheckTargetComplete());  // pets saved, no star yet
  stars = 1;
  EXPECT_TRUE(LevelRecord::CheckTargetComplete());
  LevelRecord::SetTotalTargetCount(3);
  EXPECT_FALSE(LevelRecord::CheckTargetComplete());  // a star, a pet still missing
  EXPECT_EQ(LevelRecord::GetTargetCount(), 2);
  EXPECT_EQ(LevelRecord::GetTotalTargetCount(), 3);
}

TEST_F(LevelFixture, WithoutAStarSourceTheLevelIsNeverWon) {
  LevelRecord::SetTarget(TargetType::RescuePets);
  EXPECT_FALSE(LevelRecord::CheckTargetComplete());
  LevelRecord::setStarsSource([] { return 3; });
  EXPECT_TRUE(LevelRecord::CheckTargetComplete());
  LevelRecord::resetForTests();
  EXPECT_FALSE(LevelRecord::CheckTargetComplete());  // no manager after a reset
}

TEST_F(LevelFixture, TargetQueriesWithoutAManager) {
  EXPECT_EQ(LevelRecord::targetManager, nullptr);
  EXPECT_FALSE(LevelRecord::IsTargetCubs());
  EXPECT_EQ(LevelRecord::GetTarget(), TargetType::Top);
  EXPECT_EQ(LevelRecord::GetTargetCount(), 0);
  LevelRecord::AddTargetCount(1);
  LevelRecord::SetTotalTargetCount(1);
  EXPECT_EQ(LevelRecord::GetTotalTargetCount(), 0);
  LevelRecord::SetTarget(TargetType::RescuePets);
  EXPECT_TRUE(LevelRecord::IsTargetCubs());
  LevelRecord::AddTargetCount(1);
  LevelRecord::SetTarget(TargetType::RescuePets);  // a new manager restarts the count
  EXPECT_EQ(LevelRecord::GetTargetCount(), 0);
}
