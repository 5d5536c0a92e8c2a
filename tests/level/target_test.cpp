/*
 * Checks how pets are counted and when a level counts as won. The first tests use TargetManager
 * directly, where completion depends on pets alone; the later ones go through LevelRecord, which
 * forwards to its current manager and also asks a star source. The manager must exist before
 * counts are set: without one they are dropped, and a new one starts again from zero.
 */
#include <gtest/gtest.h>

#include "level/level_record.h"
#include "level/target_manager.h"
#include "level_support.h"

using namespace pv;
using pvtest::LevelFixture;
using pvtest::LogCapture;

TEST(TargetManagerTest, RescuePetsCountsTowardsTheTotal) {
  TargetManager m(TargetType::RescuePets);
  // Stops the test on null, since the pointer is dereferenced further down.
  ASSERT_NE(m.target, nullptr);
  EXPECT_NE(dynamic_cast<PetTarget*>(m.target.get()), nullptr);
  m.setTotalTargetCount(4);
  for (int i = 0; i < 3; ++i) {
    m.addTargetCount(1);
    EXPECT_FALSE(m.checkTargetComplete()) << i;
  }
  m.addTargetCount(1);
  EXPECT_TRUE(m.checkTargetComplete());
  EXPECT_EQ(m.getTargetCount(), 4);
  EXPECT_EQ(m.getTotalTargetCount(), 4);
  m.addTargetCount(3);  // no upper bound
  EXPECT_EQ(m.getTargetCount(), 7);
  // Through the interface as well.
  const TargetCheck& check = *m.target;
  EXPECT_TRUE(check.checkTargetComplete());
}

// Zero saved out of zero wanted is enough, so a total that was never set counts as complete.
TEST(TargetManagerTest, NoPetsIsCompleteAtOnce) {
  TargetManager m(TargetType::RescuePets);
  EXPECT_TRUE(m.checkTargetComplete());
}

TEST(TargetManagerTest, OnlyTopAndRoundAskForCubs) {
  struct Case {
    int type;
    int petMessages;
  } cases[] = {{0, 1}, {1, 1}, {2, 0}, {3, 0}, {-1, 0}, {99, 0}};
  for (auto c : cases) {
    LogCapture log;
    TargetManager m(static_cast<TargetType>(c.type));
    EXPECT_EQ(log.count(log::Level::Error, "Please add some cubs to the level!"), c.petMessages) << c.type;
    EXPECT_EQ(m.getTarget(), static_cast<TargetType>(c.type));
    // Only type 2 gets a counter object; the others leave target null, and the manager has to cope
    // with that in its methods.
    EXPECT_EQ(m.target != nullptr, c.type == 2) << c.type;
    if (c.type != 2) {
      // A manager without a counter counts nothing and is never complete.
      m.setTotalTargetCount(0);
      m.addTargetCount(5);
      EXPECT_EQ(m.getTargetCount(), 0);
      EXPECT_EQ(m.getTotalTargetCount(), 0);
      EXPECT_FALSE(m.checkTargetComplete());
    }
  }
}

TEST_F(LevelFixture, WinNeedsEveryPetAndAStar) {
  LevelRecord::setTarget(TargetType::RescuePets);
  LevelRecord::setTotalTargetCount(2);
  int stars = 0;
  // The lambda captures stars by reference, so the later change to 1 is seen without setting the
  // source again.
  LevelRecord::setStarsSource([&] { return stars; });
  LevelRecord::addTargetCount(2);
  EXPECT_FALSE(LevelRecord::checkTargetComplete());  // pets saved, no star yet
  stars = 1;
  EXPECT_TRUE(LevelRecord::checkTargetComplete());
  LevelRecord::setTotalTargetCount(3);
  EXPECT_FALSE(LevelRecord::checkTargetComplete());  // a star, a pet still missing
  EXPECT_EQ(LevelRecord::getTargetCount(), 2);
  EXPECT_EQ(LevelRecord::getTotalTargetCount(), 3);
}

// With no pets wanted the manager is already complete, so the star source alone decides the
// result.
TEST_F(LevelFixture, WithoutAStarSourceTheLevelIsNeverWon) {
  LevelRecord::setTarget(TargetType::RescuePets);
  EXPECT_FALSE(LevelRecord::checkTargetComplete());
  LevelRecord::setStarsSource([] { return 3; });
  EXPECT_TRUE(LevelRecord::checkTargetComplete());
  LevelRecord::resetForTests();
  EXPECT_FALSE(LevelRecord::checkTargetComplete());  // no manager after a reset
}

TEST_F(LevelFixture, TargetQueriesWithoutAManager) {
  EXPECT_EQ(LevelRecord::targetManager, nullptr);
  EXPECT_FALSE(LevelRecord::isTargetPets());
  // Top is also what comes back when there is no manager, so it does not prove that a target was
  // set.
  EXPECT_EQ(LevelRecord::getTarget(), TargetType::Top);
  EXPECT_EQ(LevelRecord::getTargetCount(), 0);
  // Both calls are ignored without a manager, and nothing is kept for the one created later.
  LevelRecord::addTargetCount(1);
  LevelRecord::setTotalTargetCount(1);
  EXPECT_EQ(LevelRecord::getTotalTargetCount(), 0);
  LevelRecord::setTarget(TargetType::RescuePets);
  EXPECT_TRUE(LevelRecord::isTargetPets());
  LevelRecord::addTargetCount(1);
  LevelRecord::setTarget(TargetType::RescuePets);  // a new manager restarts the count
  EXPECT_EQ(LevelRecord::getTargetCount(), 0);
}
