// The notifications the game schedules: the comeback reminder (6 hours on a fresh install, 24 hours
// in later runs, once per run), the daily spin and new building behind the reward switch, and the
// attack and steal teasers behind the village switch, with names and delays from the scene data.
#include <set>

#include "ads/ads_fixture.h"
#include "engine/core/random.h"
#include "services/game_notifications.h"
#include "services/village_teasers.h"

namespace {

using pvtest::AdsFixture;

struct NotifyGameTest : AdsFixture {
  void SetUp() override {
    AdsFixture::SetUp();
    load("game");
    pv::Economy::notificationReward = true;
    pv::Economy::notificationStatusVillage = true;
  }
};

TEST_F(NotifyGameTest, ComebackIsSixHoursOnAFreshInstallThenADay) {
  bool ranOnce2 = true;
  EXPECT_TRUE(pv::scheduleComebackNotification(prefs(), ranOnce2));
  EXPECT_FALSE(pv::scheduleComebackNotification(prefs(), ranOnce2));  // once per run
  EXPECT_FALSE(ranOnce2);
  ASSERT_EQ(notifications().sent().size(), 1u);
  const pv::LocalNotification& first = notifications().sent()[0];
  EXPECT_EQ(first.title, "We need your help!");
  EXPECT_EQ(first.text, "Solve more puzzles now!");
  EXPECT_EQ(first.delaySeconds, 6 * 3600.0);
  EXPECT_EQ(first.repeatSeconds, 0.0);
  EXPECT_EQ(first.customData, "");
  EXPECT_FALSE(prefs().hasPending());  // "HasPlayed" is on disk
  EXPECT_EQ(prefs().getInt("HasPlayed"), 1);

  restart();
  load("game");
  pv::Economy::notificationReward = true;
  bool nextRun = true;
  EXPECT_TRUE(pv::scheduleComebackNotification(prefs(), nextRun));
  ASSERT_EQ(notifications().sent().size(), 1u);
  EXPECT_EQ(notifications().sent()[0].delaySeconds, 24 * 3600.0);
}

TEST_F(NotifyGameTest, SwitchedOffRewardsScheduleNothingButTeasersStillCome) {
  pv::Economy::notificationReward = false;
  bool ranOnce2 = true;
  EXPECT_FALSE(pv::scheduleComebackNotification(prefs(), ranOnce2));
  EXPECT_TRUE(ranOnce2);  // a later pause with the switch on may still send it
  EXPECT_EQ(prefs().getInt("HasPlayed"), 0);
  EXPECT_FALSE(pv::scheduleDailySpinNotification(3600));
  EXPECT_FALSE(pv::scheduleNewBuildingNotification());
  EXPECT_TRUE(notifications().sent().empty());
  EXPECT_TRUE(pv::scheduleTeasers("Rex", 3, "Mia", 5));
  ASSERT_EQ(notifications().sent().size(), 2u);

  pv::Economy::notificationReward = true;
  EXPECT_TRUE(pv::scheduleDailySpinNotification(7200.5));
  EXPECT_TRUE(pv::scheduleNewBuildingNotification());
  const auto& sent = notifications().sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2].title, "Daily Spin");
  EXPECT_EQ(sent[2].text, "Come spin the wheel of fortune!");
  EXPECT_EQ(sent[2].delaySeconds, 7200.5);
  EXPECT_EQ(sent[3].title, "You have new building!");
  EXPECT_EQ(sent[3].text, "You unlocked a new building, come and upgrade");
  EXPECT_EQ(sent[3].delaySeconds, 2 * 3600.0);
}

TEST_F(NotifyGameTest, TeasersOnEveryLossOfFocus) {
  auto& obj = scene().createObject("Teasers");
  auto& m = obj.addComponent<pv::VillageTeasers>();
  m.minAttackDelayNotification = 2;
  m.maxAttackDelayNotification = 4;
  m.minStealDelayNotification = 7;
  m.maxStealDelayNotification = 8;
  m.allNamesEnemy = {"Rex", "Mia", "Oli"};
  notifications().send("Old", "from before", 100);
  engine->frame();  // the scene start initialises the package: everything before is withdrawn
  EXPECT_EQ(notifications().cancellations(), 1);
  EXPECT_TRUE(notifications().pending().empty());

  engine->setFocused(true);  // gaining focus schedules nothing
  EXPECT_TRUE(notifications().pending().empty());
  for (int i = 0; i < 20; ++i) engine->setFocused(false);
  const auto& p = notifications().pending();
  ASSERT_EQ(p.size(), 40u);
  std::set<std::string> names;
  for (size_t i = 0; i < p.size(); i += 2) {
    const auto& a = p[i];
    const auto& s = p[i + 1];
    ASSERT_GE(a.title.size(), 3u);
    std::string rival = a.title.substr(0, a.title.find(' '));
    names.insert(rival);
    EXPECT_EQ(a.title, rival + " attacked your village!");
    EXPECT_EQ(a.text, "Come back and revenge!");
    EXPECT_TRUE(a.delaySeconds == 2 * 3600.0 || a.delaySeconds == 3 * 3600.0) << a.delaySeconds;
    EXPECT_EQ(a.repeatSeconds, a.delaySeconds);
    EXPECT_EQ(a.customData, "true");
    EXPECT_EQ(s.title.substr(s.title.find(' ')), " Stole from you");
    EXPECT_EQ(s.text, "Come back and rob money!");
    EXPECT_EQ(s.delaySeconds, 7 * 3600.0);  // [7, 8): always 7
    EXPECT_EQ(s.repeatSeconds, 7 * 3600.0);
  }
  EXPECT_EQ(names.size(), 3u);

  // The village switch off: no teasers, and the draws still happen (the sequence does not depend on
  // the switch).
  pv::Economy::notificationStatusVillage = false;
  pv::rng().seed(99);
  engine->setFocused(false);
  int afterOff = pv::rng().range(0, 1000000);
  pv::Economy::notificationStatusVillage = true;
  m.allNamesEnemy.clear();  // scene-data error: logged, nothing scheduled
  pv::rng().seed(99);
  engine->setFocused(false);
  EXPECT_EQ(pv::rng().range(0, 1000000), afterOff);
  EXPECT_EQ(notifications().pending().size(), 40u);
  EXPECT_TRUE(logged("has no rival names"));
}

}  // namespace
