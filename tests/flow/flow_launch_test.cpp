// What a run does around the player's own flow: the comeback reminder that the first pause of a run
// schedules from the map, and a level that cannot be opened, which says why and goes back to the map
// it was started from.
#include <fstream>

#include "economy/economy.h"
#include "economy/economy_keys.h"
#include "flow_fixture.h"
#include "platform/notifications_fake.h"

namespace flowtest {
namespace {

pv::FakeNotifications& sentNotifications() {
  return static_cast<pv::FakeNotifications&>(*pv::platform().notifications);
}

TEST_F(FlowFixture, TheFirstPauseOfARunSchedulesTheComebackReminder) {
  struct Case {
    const char* what;
    int hasPlayed;    // -1: never stored
    int switchedOff;  // -1: the player never touched the switch; else both keys hold this
    double hours;     // 0: nothing is scheduled
  } cases[] = {
      {"fresh install", -1, -1, 6},
      {"a later run", 1, -1, 24},
      {"switched on in the settings", 1, 0, 24},
      {"switched off in the settings", -1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    pv::PrefStore& prefs = engine->prefs();
    if (c.hasPlayed >= 0) prefs.setInt("HasPlayed", c.hasPlayed);
    if (c.switchedOff >= 0) {
      prefs.setInt("NotificationReward", c.switchedOff);
      prefs.setInt("NotificationStatusVillage", c.switchedOff);
    }
    load("map");
    frames(2);
    engine->setPaused(true);
    engine->setPaused(false);
    engine->setPaused(true);  // once per run
    engine->setPaused(false);
    const auto& sent = sentNotifications().sent();
    if (c.hours == 0) {
      EXPECT_TRUE(sent.empty());
      EXPECT_FALSE(prefs.has("HasPlayed"));
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].title, "We need your help!");
    EXPECT_EQ(sent[0].text, "Solve more puzzles now!");
    EXPECT_EQ(sent[0].delaySeconds, c.hours * 3600.0);
    EXPECT_EQ(prefs.getInt("HasPlayed"), 1);
    EXPECT_FALSE(prefs.hasPending()) << "\"HasPlayed\" is saved at once";
  }
}

TEST_F(FlowFixture, AnUnreadableLevelSaysWhyThenReturnsToTheMap) {
  std::ofstream(assets / "Levels" / "2.txt", std::ios::binary | std::ios::trunc) << "MODE 2\nSIZE 11/70\nLIMIT 0/x\n";
  engine->prefs().setInt(pv::prefkeys::starsCountKey(1), 3);
  load("map");
  const int lives = pv::Economy::lives;
  ASSERT_TRUE(click("Marker2"));
  ASSERT_TRUE(click("MenuPlay/Play"));
  ASSERT_TRUE(runUntil([this] { return sceneName() == "game"; }, 5));
  frames(2);
  ASSERT_TRUE(shown("LevelError")) << "the reason is shown first";
  seconds(1.5);
  EXPECT_EQ(sceneName(), "game");
  ASSERT_TRUE(runUntil([this] { return sceneName() == "map"; }, 2));
  EXPECT_EQ(pv::Economy::lives, lives) << "a level that never opened costs no life";
  EXPECT_EQ(engine->prefs().getInt("OpenLevel"), 2);
}

}  // namespace
}  // namespace flowtest
