// The life timer on a real store, driven by the device clock: catch-up after time away, ticking,
// its label, and what it does with a damaged or odd exit date.
#include <gtest/gtest.h>

#include "economy/exit_date.h"
#include "economy_fixture.h"

namespace pvtest {
namespace {

using pv::Economy;

struct LifeTimer : EconomyFixture {
  void openMap() { load("map", {.timer = true}); }
};

TEST_F(LifeTimer, CatchUpAfterTimeAway) {
  struct Case {
    double away;
    float storedTimer;
    int lives;
    bool counting;
    float timer;
  } cases[] = {
      {1000, 0.f, 4, true, 900.f},   // one life back, the next period starts anew
      {1900, 0.f, 5, false, 0.f},    // more than 2 × 900 s: every life back, the timer stops
      {1800, 0.f, 4, true, 900.f},   // exactly 2 × 900 s is not more: one life only
      {100, 300.f, 3, true, 200.f},  // part of a period
      {0, 300.f, 3, true, 300.f},
  };
  for (const auto& c : cases) {
    restart();
    seedStore(3, 0, c.storedTimer, pv::formatExitDate(kNow - c.away));
    openMap();
    EXPECT_EQ(Economy::lives, c.lives) << c.away;
    EXPECT_EQ(timer()->counting(), c.counting) << c.away;
    EXPECT_FLOAT_EQ(Economy::restLifeTimer, c.timer) << c.away;
    EXPECT_EQ(onDisk()->getInt("Lifes"), c.lives) << c.away;
  }
}

TEST_F(LifeTimer, TicksGiveALifeEachPeriodWhileTheMapIsOpen) {
  seedStore(3, 0, 2.f, pv::formatExitDate(kNow));
  openMap();
  frames(30);  // half a second: down to 1.5 s
  EXPECT_EQ(Economy::lives, 3);
  frames(31);
  EXPECT_EQ(Economy::lives, 4);
  EXPECT_NEAR(Economy::restLifeTimer, 900.f, 0.05f);
  EXPECT_EQ(onDisk()->getInt("Lifes"), 4);
}

TEST_F(LifeTimer, LabelShowsMinutesAndSecondsOrFull) {
  seedStore(4, 0, 845.5f, pv::formatExitDate(kNow));
  openMap();
  EXPECT_EQ(timerLabel(), "14:05");
  EXPECT_EQ(Economy::timeForReps, "14:05");
  eco().restoreLives();
  frames(1);
  EXPECT_EQ(timerLabel(), "   FULL");
  EXPECT_EQ(Economy::timeForReps, "   FULL");
}

TEST_F(LifeTimer, LabelShowsHoursWhenTheRestoreTimeHasHours) {
  writeSettings(R"({"TotalTimeForRestLifeHours": 1, "TotalTimeForRestLifeMin": 30})");
  restart();
  seedStore(2, 0, 3725.2f, pv::formatExitDate(kNow));
  openMap();
  EXPECT_EQ(timerLabel(), "01:02:05");
  EXPECT_FLOAT_EQ(timer()->totalTimeForRest, 5400.f);
}

TEST_F(LifeTimer, AGarbageExitDateCountsFromNowAndLosesNothing) {
  const char* dates[] = {"garbage", "2024-13-45 99:99:99", "05/01/2024 14:03:07", "\xff\xfe\x01", "",
                         "0001-01-01 00:00:00"};
  for (const char* date : dates) {
    restart();
    logs.entries.clear();
    seedStore(3, 0, 300.f, date);
    openMap();
    frames(1);
    EXPECT_EQ(Economy::lives, 3) << date;
    EXPECT_TRUE(timer()->counting()) << date;
    EXPECT_NEAR(Economy::restLifeTimer, 300.f, 0.05f) << date;
    EXPECT_EQ(Economy::dateOfExit, pv::formatExitDate(kNow)) << date;
    bool unset = pv::isUnsetExitDate(date);
    EXPECT_EQ(logs.count(pv::log::Level::Warn, "not a date"), unset ? 0 : 1) << date;
  }
}

TEST_F(LifeTimer, AClockSetBackNeverLengthensTheWait) {
  seedStore(3, 0, 300.f, pv::formatExitDate(kNow + 5000));
  openMap();
  EXPECT_EQ(Economy::lives, 3);
  EXPECT_FLOAT_EQ(Economy::restLifeTimer, 300.f);
  EXPECT_EQ(Economy::dateOfExit, pv::formatExitDate(kNow));
}

TEST_F(LifeTimer, BackgroundTimeCountsThroughPauseAndResume) {
  seedStore(3, 0, 0.f, pv::formatExitDate(kNow));
  openMap();
  frames(60);
  float before = Economy::restLifeTimer;
  EXPECT_NEAR(before, 899.f, 0.05f);
  engine->setPaused(true);
  EXPECT_EQ(onDisk()->getString("DateOfExit"), pv::formatExitDate(engine->deviceClock().now()));
  engine->deviceClock().advance(1000);
  engine->setPaused(false);
  EXPECT_FALSE(timer()->counting());
  frames(1);
  EXPECT_EQ(Economy::lives, 4);
  EXPECT_TRUE(timer()->counting());
  EXPECT_NEAR(Economy::restLifeTimer, 900.f, 0.05f);

  engine->setPaused(true);
  engine->deviceClock().advance(2000);
  engine->setPaused(false);
  frames(1);
  EXPECT_EQ(Economy::lives, 5);
  EXPECT_FALSE(timer()->counting());
}

TEST_F(LifeTimer, APauseIsCountedOnceHoweverLongTheHostRunsInIt) {
  struct Case {
    int hostFrames;   // frames the host runs while paused (60 a second)
    double clock;     // the device clock moved meanwhile ({"clock": s})
    int lives;
    float timer;
  } cases[] = {
      {600, 0, 3, 889.f},    // ten seconds away, nothing else
      {120, 1000, 4, 900.f},  // 1002 s away: one life back, the next period anew
      {120, 1900, 5, 0.f},    // more than the two missing periods: full, the timer stops
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock);
    restart();
    seedStore(3, 0, 0.f, pv::formatExitDate(kNow));
    openMap();
    frames(60);  // 899 s left
    const double gameTime = engine->time().time;
    engine->setPaused(true);
    frames(c.hostFrames / 2);
    engine->deviceClock().advance(c.clock);
    frames(c.hostFrames - c.hostFrames / 2);
    EXPECT_EQ(engine->time().time, gameTime) << "no game time passes while paused";
    EXPECT_EQ(Economy::lives, 3) << "nothing is counted before the game comes back";
    engine->setPaused(false);
    frames(1);
    EXPECT_EQ(Economy::lives, c.lives);
    EXPECT_NEAR(Economy::restLifeTimer, c.timer, 0.05f);
    EXPECT_EQ(onDisk()->getInt("Lifes"), c.lives);
  }
}

TEST_F(LifeTimer, QuitStoresTheExitDate) {
  seedStore(3, 0, 0.f, pv::formatExitDate(kNow - 10));
  openMap();
  engine->deviceClock().set(kNow + 42);
  engine->notifyQuit();
  EXPECT_EQ(onDisk()->getString("DateOfExit"), pv::formatExitDate(kNow + 42));
}

TEST_F(LifeTimer, TimeInALevelIsCaughtUpOnReturnToTheMap) {
  seedStore(3, 0, 0.f, pv::formatExitDate(kNow));
  openMap();
  load("game", {.timer = false});
  engine->deviceClock().advance(1000);
  engine->setPaused(true);  // a pause inside the level must not move the exit date
  engine->setPaused(false);
  openMap();
  EXPECT_EQ(Economy::lives, 4);
}

TEST_F(LifeTimer, ALabelShownAgainNeitherRecountsNorLosesTime) {
  seedStore(3, 0, 0.f, pv::formatExitDate(kNow - 100));
  openMap();
  EXPECT_FLOAT_EQ(Economy::restLifeTimer, 800.f);
  frames(600);  // 10 s on the map
  EXPECT_NEAR(Economy::restLifeTimer, 790.f, 0.1f);
  // Hidden at once and shown again: the 110 s since the stored date were already counted.
  pv::SceneObject* label = scene().find("LifeTimer");
  label->setActive(false);
  label->setActive(true);
  frames(1);
  EXPECT_NEAR(Economy::restLifeTimer, 790.f, 0.1f);
  EXPECT_EQ(Economy::lives, 3);
  // Hidden for 10 s: those 10 s are caught up when it shows again.
  label->setActive(false);
  frames(600);
  label->setActive(true);
  frames(1);
  EXPECT_NEAR(Economy::restLifeTimer, 780.f, 0.1f);
}

TEST_F(LifeTimer, TwoLabelsTickOncePerFrame) {
  seedStore(3, 0, 0.f, pv::formatExitDate(kNow));
  engine->registerScene("twoLabels", -1, [](pv::Scene& s) {
    build(s, {.timer = true});
    auto& o = s.createObject("ShopTimer");
    o.addComponent<pv::UIText>();
    o.addComponent<pv::LifeRefill>();
  });
  engine->loadScene("twoLabels");
  frames(601);
  EXPECT_NEAR(Economy::restLifeTimer, 890.f, 0.1f);
  EXPECT_EQ(scene().find("ShopTimer")->getComponent<pv::UIText>()->text, timerLabel());
}

}  // namespace
}  // namespace pvtest
