// The economy component on a real store: first launch, persistence across runs, the rules of each
// belonging, saving on pause and on leaving a scene, level selection, and the settings component.
#include <gtest/gtest.h>

#include "economy/exit_date.h"
#include "economy_fixture.h"
#include "map/level_map.h"
#include "ui/menus/map_menu_links.h"

namespace pvtest {
namespace {

using pv::Economy;

// Gives these tests their own suite name. The store, the engine and the helpers come from
// EconomyFixture.
struct EconomyTest : EconomyFixture {};

TEST_F(EconomyTest, FirstLaunchGivesTheFirstBelongingsAndFullLivesAtOnce) {
  load("map");
  EXPECT_TRUE(Economy::firstTime);
  EXPECT_EQ(Economy::lives, 5);
  EXPECT_EQ(Economy::lifeCap, 5);
  EXPECT_EQ(Economy::gems, 100);
  EXPECT_EQ(Economy::shields, 1);
  EXPECT_EQ(Economy::stars, 2);
  // Saved at once: a second reader of the file sees them while this run is still going.
  auto disk = onDisk();
  // The keys are spelled as the store has them, "Lifes" and "Lauched" included. A corrected
  // spelling would look up a different entry.
  EXPECT_EQ(disk->getInt("Lifes"), 5);
  EXPECT_EQ(disk->getInt("Gems"), 100);
  EXPECT_EQ(disk->getInt("Shields"), 1);
  EXPECT_EQ(disk->getInt("Stars"), 2);
  EXPECT_EQ(disk->getInt("Lauched"), 1);
  // Music is kept as a float volume, Sound as an int switch, so they need different getters.
  EXPECT_FLOAT_EQ(disk->getFloat("Music"), 1.f);
  EXPECT_EQ(disk->getInt("Sound"), 1);
}

// 100 + 23 gems and 5 - 1 lives must come back as they were. If the first-launch gift were handed
// out again, the gems or the lives would show it.
TEST_F(EconomyTest, ANewRunOnTheSameFolderKeepsTheBelongings) {
  load("map");
  eco().addGems(23);
  eco().spendLife(1);
  restart();
  load("map");
  EXPECT_FALSE(Economy::firstTime);
  EXPECT_EQ(Economy::gems, 123);
  EXPECT_EQ(Economy::lives, 4);
  EXPECT_EQ(Economy::shields, 1);
  EXPECT_EQ(Economy::stars, 2);
}

TEST_F(EconomyTest, EveryWakeReloadsTheValuesFromTheStore) {
  load("map");
  prefs().setInt("Stars", 9);  // written by another part of the game
  prefs().save();
  Economy::stars = 55555;   // a stale cache must not win
  // Loading another scene wakes a new Economy. The values are static and outlive the old
  // component, so the wake has to overwrite them from the store.
  load("menu");
  EXPECT_EQ(Economy::stars, 9);
  // Instance must point to the component of the new scene, not to the one that went away with the
  // map.
  EXPECT_EQ(Economy::Instance.get(), scene().find("Economy")->getComponent<Economy>());
}

// The table fixes the rules. Shields are refused at 3, yet the amount is not clamped: 2 + 2 gives
// 4. Spending is refused at 0, but 3 stars less 5 gives -2. Lives stop at the cap, so 4 + 3 gives
// 5, and adding at the cap still writes. Gems stop at the largest int.
TEST_F(EconomyTest, RulesOfEachBelonging) {
  load("map");
  // A value no operation produces here. If it is still on disk afterwards, the operation was
  // refused and wrote nothing.
  constexpr int kUntouched = -12345;  // what the store holds before the operation
  struct Case {
    const char* what;
    void (Economy::*op)(int);
    // A reference to the static itself, so the loop can set the starting value and read the result
    // through the row.
    int& value;
    const char* key;
    int before, n, after, stored;
  } cases[] = {
      {"AddShields at 2", &Economy::addShields, Economy::shields, "Shields", 2, 1, 3, 3},
      {"AddShields at 3", &Economy::addShields, Economy::shields, "Shields", 3, 1, 3, kUntouched},
      {"AddShields(2) at 2", &Economy::addShields, Economy::shields, "Shields", 2, 2, 4, 4},
      {"SpendShields at 0", &Economy::spendShields, Economy::shields, "Shields", 0, 1, 0, kUntouched},
      {"SpendShields at 2", &Economy::spendShields, Economy::shields, "Shields", 2, 1, 1, 1},
      {"SpendLife at 0", &Economy::spendLife, Economy::lives, "Lifes", 0, 1, 0, kUntouched},
      {"SpendLife at 3", &Economy::spendLife, Economy::lives, "Lifes", 3, 1, 2, 2},
      {"SpendStars(5) at 3", &Economy::spendStars, Economy::stars, "Stars", 3, 5, -2, -2},
      {"SpendStars at 0", &Economy::spendStars, Economy::stars, "Stars", 0, 1, 0, kUntouched},
      {"AddStars", &Economy::addStars, Economy::stars, "Stars", 3, 4, 7, 7},
      {"AddLife at the cap", &Economy::addLife, Economy::lives, "Lifes", 5, 1, 5, 5},
      {"AddLife(3) at 4", &Economy::addLife, Economy::lives, "Lifes", 4, 3, 5, 5},
      {"AddLife at 1", &Economy::addLife, Economy::lives, "Lifes", 1, 1, 2, 2},
      {"AddGems", &Economy::addGems, Economy::gems, "Gems", 10, 5, 15, 15},
      {"AddGems past the top", &Economy::addGems, Economy::gems, "Gems", 2147483000, 1000, 2147483647, 2147483647},
      {"SetGems", &Economy::setGems, Economy::gems, "Gems", 10, 3, 3, 3},
      {"SetShields", &Economy::setShields, Economy::shields, "Shields", 1, 8, 8, 8},
      {"SetStars", &Economy::setStars, Economy::stars, "Stars", 1, 0, 0, 0},
  };
  for (auto& c : cases) {
    // The cache gets the starting value and the store gets the marker. With the two set apart, the
    // check on disk proves that the operation wrote, not that the old value happened to match.
    c.value = c.before;
    prefs().setInt(c.key, kUntouched);
    prefs().save();
    (eco().*c.op)(c.n);
    EXPECT_EQ(c.value, c.after) << c.what;
    // Every change is on disk at once, seen by a second reader of the file.
    EXPECT_EQ(onDisk()->getInt(c.key), c.stored) << c.what;
    // An operation saves what it changes, and a refused one must not leave an unsaved write
    // behind.
    EXPECT_FALSE(prefs().hasPending()) << c.what;
  }
}

// Unlike stars, lives and shields, gems are spent with a sound, so this is tested apart from the
// table. 50 - 80 gives -30, and the debt is stored as it is.
TEST_F(EconomyTest, SpendingMoreCoinsThanOwnedGoesNegativeAndPlaysCoins) {
  load("map");
  eco().setGems(50);
  // The sound is counted as a difference, so plays from before do not matter.
  int before = plays("coins");
  eco().spendGems(80);
  EXPECT_EQ(Economy::gems, -30);
  EXPECT_EQ(onDisk()->getInt("Gems"), -30);
  EXPECT_EQ(plays("coins"), before + 1);
  eco().setGems(-2147483000);
  eco().spendGems(2147483647);  // saturates instead of wrapping to a fortune
  // The smallest int, written as a subtraction because 2147483648 does not fit an int and so
  // cannot simply be negated.
  EXPECT_EQ(Economy::gems, -2147483647 - 1);
}

TEST_F(EconomyTest, RestoreAndGetLifeUseTheCap) {
  load("map");
  Economy::lives = 1;
  eco().restoreLives();
  EXPECT_EQ(Economy::lives, 5);
  EXPECT_EQ(onDisk()->getInt("Lifes"), 5);
  // Above the cap on purpose. getLife does more than read: it cuts 9 down to 5 and writes the
  // corrected number to the store.
  Economy::lives = 9;
  EXPECT_EQ(eco().getLife(), 5);
  EXPECT_EQ(onDisk()->getInt("Lifes"), 5);
}

TEST_F(EconomyTest, PauseSavesTheBelongingsAndTheExitDate) {
  // Seeds 3 lives, 40 gems, an idle timer and no exit date. All of these differ from what the
  // pause has to write.
  seedStore(3, 40, 0.f, "");
  load("map");
  Economy::gems = 77;  // changed without an operation: only a save point stores it
  Economy::shields = 2;
  Economy::lives = 2;
  Economy::restLifeTimer = 321.5f;
  // Moved on so that the stored date can be told apart from the time at which the scene was
  // loaded.
  engine->deviceClock().set(kNow + 60);
  engine->setPaused(true);
  auto disk = onDisk();
  EXPECT_EQ(disk->getInt("Gems"), 77);
  EXPECT_EQ(disk->getInt("Shields"), 2);
  EXPECT_EQ(disk->getInt("Lifes"), 2);
  EXPECT_FLOAT_EQ(disk->getFloat("RestLifeTimer"), 321.5f);
  EXPECT_EQ(disk->getString("DateOfExit"), pv::formatExitDate(kNow + 60));
  EXPECT_EQ(Economy::dateOfExit, pv::formatExitDate(kNow + 60));
  // A timer at 0 is not stored on pause.
  engine->setPaused(false);
  // The stored 321.5 has to survive: a pause with an idle timer leaves the earlier entry alone.
  Economy::restLifeTimer = 0.f;
  engine->setPaused(true);
  EXPECT_FLOAT_EQ(onDisk()->getFloat("RestLifeTimer"), 321.5f);
}

// Follows one trip from map to level and back. Leaving the map stores kNow + 100 as the exit date,
// and that date stays through the pause at kNow + 500 and the return at kNow + 900. The belongings
// are saved at both scene changes, so gems go from 41 to 42 on disk while the date stands still.
TEST_F(EconomyTest, LeavingASceneSavesAndOnlyNonLevelScenesMoveTheExitDate) {
  seedStore(3, 40, 0.f, "");
  load("map");
  Economy::gems = 41;
  Economy::restLifeTimer = 0.f;
  engine->deviceClock().set(kNow + 100);
  load("game");  // the map's economy is disabled: the timer stopped counting now
  EXPECT_EQ(onDisk()->getString("DateOfExit"), pv::formatExitDate(kNow + 100));
  EXPECT_EQ(onDisk()->getInt("Gems"), 41);
  EXPECT_TRUE(onDisk()->has("RestLifeTimer"));

  // Inside the level neither leaving nor pausing moves the date: the next timer must catch up on
  // the whole time since the map was left.
  engine->deviceClock().set(kNow + 500);
  // A pause on the map would write a new date here, as the pause test above shows. In a level it
  // must not, or the 400 s since the map was left would be lost to the life timer.
  engine->setPaused(true);
  engine->setPaused(false);
  EXPECT_EQ(onDisk()->getString("DateOfExit"), pv::formatExitDate(kNow + 100));
  Economy::gems = 42;
  engine->deviceClock().set(kNow + 900);
  load("map");
  EXPECT_EQ(onDisk()->getString("DateOfExit"), pv::formatExitDate(kNow + 100));
  EXPECT_EQ(onDisk()->getInt("Gems"), 42);
}

TEST_F(EconomyTest, WakeSetsVolumesAndClearsTheBoostFlag) {
  seedStore(5);
  prefs().setFloat("Music", 0.25f);
  prefs().setInt("Sound", 0);
  prefs().save();
  // The flag is static and would carry over from an earlier scene unless the wake cleared it.
  Economy::boostPurchased = true;
  load("map");
  EXPECT_FALSE(Economy::boostPurchased);
  // The stored music level goes straight to the source's volume, while a Sound switch of 0 becomes
  // volume 0 on the sound bank.
  EXPECT_FLOAT_EQ(scene().find("Music")->getComponent<pv::AudioSource>()->volume, 0.25f);
  EXPECT_FLOAT_EQ(pv::SoundBank::Instance->audioSource->volume, 0.f);
  EXPECT_EQ(Economy::targetFrameRate, 60);
}

TEST_F(EconomyTest, FocusChangesStartTheMusicAgain) {
  load("map");
  auto* music = scene().find("Music")->getComponent<pv::AudioSource>();
  // A source needs a clip to play. Any clip serves, since the test looks at isPlaying alone.
  music->clip = pv::soundClips().click;
  EXPECT_FALSE(music->isPlaying());
  // Losing focus is already enough to start the music. The handler does not wait for focus to
  // return.
  engine->setFocused(false);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(EconomyTest, ADamagedStoredTimerIsRepaired) {
  // NaN compares false with everything, so a timer holding it would never fall due. It is reset to
  // 0, the idle state, and the log names the key.
  seedStore(3, 0, std::numeric_limits<float>::quiet_NaN());
  load("map");
  EXPECT_FLOAT_EQ(Economy::restLifeTimer, 0.f);
  EXPECT_TRUE(logs.any("RestLifeTimer"));
  restart();
  // A finite but absurd time is cut to one full period of 900 s, so the player waits at most that
  // long for a life.
  seedStore(3, 0, 1e30f);
  load("map");
  EXPECT_FLOAT_EQ(Economy::restLifeTimer, 900.f);
}

TEST_F(EconomyTest, LevelClickStoresTheLevelAndOpensTheStartPopup) {
  // Real levels: the click reads the level's header.
  engine.reset();
  resetProcess();
  assetsDir = shippedAssets();
  start();
  load("map");
  std::vector<int> opened;
  // Stands in for the popup and notes the levels it is asked to show. The list makes both a
  // missing call and a repeated one visible.
  pv::mapMenuLinks().levelStartPopup.set([&](int level) { opened.push_back(level); });
  // The map's selection handler stores the pick through the economy.
  pv::LevelMap& map = scene().createObject("Levels").addComponent<pv::LevelMap>();
  engine->frame();
  map.openLevelStart(3);
  EXPECT_EQ(Economy::openLevel, 3);
  EXPECT_EQ(onDisk()->getInt("OpenLevel"), 3);
  // This value does not come from the click. It is read from the header of level 3, which is why
  // the test needs the real files.
  EXPECT_EQ(pv::LevelRecord::getTarget(), pv::TargetType::RescuePets);
  EXPECT_EQ(opened, std::vector<int>{3});

  // Ignored while a shop or the start popup is open, or while the pointer is over a widget.
  bool popupOpen = true;
  // The lambda holds popupOpen by reference, so changing the variable changes the answer without
  // setting the link again.
  pv::mapMenuLinks().clicksBlocked.set([&] { return popupOpen; });
  map.openLevelStart(4);
  // Lifted before the next click, so that the refusal of level 5 can come from the pointer test
  // alone.
  popupOpen = false;
  engine->input().setOverUiTest([](pv::Vec2) { return true; });
  map.openLevelStart(5);
  // Still 3 in memory and on disk, and no second popup: an ignored click has no partial effect.
  EXPECT_EQ(Economy::openLevel, 3);
  EXPECT_EQ(onDisk()->getInt("OpenLevel"), 3);
  EXPECT_EQ(opened.size(), 1u);
  // Takes the pointer test out, otherwise the last click below would be ignored as well.
  engine->input().setOverUiTest(nullptr);

  // A level with no file is stored and opened all the same; its header reading logs the fault.
  map.openLevelStart(99999);
  EXPECT_EQ(Economy::openLevel, 99999);
  EXPECT_EQ(opened.back(), 99999);
}

// ---- the settings component ----

TEST_F(EconomyTest, TheEconomyMakesTheSettingsComponentWhichSurvivesLoads) {
  load("map");
  ASSERT_TRUE(pv::GameSettings::THIS);
  // The address is kept to prove later that the same object lived on, and not a new one with the
  // same name.
  pv::SceneObject* made = &pv::GameSettings::THIS->object();
  EXPECT_EQ(made->name(), "LevelEditorBase");
  EXPECT_EQ(pv::GameSettings::THIS->lifeCap, 5);
  EXPECT_EQ(pv::GameSettings::THIS->firstGems, 100);
  EXPECT_FALSE(pv::GameSettings::THIS->items.empty());
  // One entry for each item kind that the level records know.
  EXPECT_EQ(pv::GameSettings::THIS->items.length(), pv::LevelRecord::itemKinds().length());
  load("menu");
  load("map");
  EXPECT_EQ(&pv::GameSettings::THIS->object(), made);
  // Three scenes have each woken an Economy by now. A later one must use the settings it finds
  // instead of making more.
  EXPECT_EQ(scene().findObjectsOfType<pv::GameSettings>().size(), 1u);
}

// A component is already in place from the map when a scene brings its own. The first one wins,
// and the newcomer goes together with its object.
TEST_F(EconomyTest, ASecondSettingsComponentRemovesItself) {
  load("map");
  pv::GameSettings* first = pv::GameSettings::THIS.get();
  engine->registerScene("withSettings", -1, [](pv::Scene& s) {
    s.createObject("OtherSettings").addComponent<pv::GameSettings>();
    build(s, {});
  });
  engine->loadScene("withSettings");
  // Gives the duplicate time to be removed before the scene is searched.
  frames(2);
  EXPECT_EQ(pv::GameSettings::THIS.get(), first);
  EXPECT_EQ(scene().find("OtherSettings"), nullptr);
  EXPECT_EQ(scene().findObjectsOfType<pv::GameSettings>().size(), 1u);
}

// The order is reversed here: the economy is built before the scene's settings object exists. It
// must not make its own too early, or the scene would end up with two.
TEST_F(EconomyTest, ASettingsObjectLaterInTheSceneIsAdoptedNotDoubled) {
  engine->registerScene("settingsAfter", -1, [](pv::Scene& s) {
    build(s, {});
    s.createObject("SceneSettings").addComponent<pv::GameSettings>();
  });
  engine->loadScene("settingsAfter");
  frames(2);
  ASSERT_TRUE(pv::GameSettings::THIS);
  // The name tells which object was kept. One made by the economy would be called
  // "LevelEditorBase".
  EXPECT_EQ(pv::GameSettings::THIS->object().name(), "SceneSettings");
  EXPECT_EQ(scene().findObjectsOfType<pv::GameSettings>().size(), 1u);
}

TEST_F(EconomyTest, MissingOrMalformedSettingsFallBackWithALoggedMessage) {
  const pv::EconomySettings builtIn;
  struct Case {
    const char* name;
    const char* file;  // nullptr: no file at all
    const char* logged;
  } cases[] = {
      {"missing", nullptr, "cannot open the settings file"},
      {"malformed", "{\"CapOfLife\": 3,", "not valid JSON"},
      {"not an object", "[5]", "must be an object"},
  };
  for (const auto& c : cases) {
    // The engine is shut down before its data folder is deleted. An empty folder makes each case a
    // first launch, so lives and gems come from the settings under test and not from a store left
    // by the case before.
    engine.reset();
    resetProcess();
    std::error_code ec;
    // The error_code overload does not throw.
    fs::remove_all(dataDir, ec);
    fs::create_directories(dataDir);
    if (c.file)
      writeSettings(c.file);
    else
      removeSettings();
    // Messages from earlier cases would spoil the exact count below.
    logs.entries.clear();
    start();
    load("map");
    // One error for a file that is unusable as a whole. A single bad value, as in the next test,
    // is a warning.
    EXPECT_EQ(logs.count(pv::log::Level::Error, c.logged), 1) << c.name;
    EXPECT_TRUE(logs.any("settings.json")) << c.name;
    ASSERT_TRUE(pv::GameSettings::THIS) << c.name;
    EXPECT_FALSE(pv::GameSettings::THIS->settingsProblems.empty()) << c.name;
    EXPECT_EQ(Economy::lifeCap, builtIn.lifeCap) << c.name;
    EXPECT_EQ(Economy::lives, builtIn.lifeCap) << c.name;
    EXPECT_EQ(Economy::gems, builtIn.firstGems) << c.name;
    EXPECT_TRUE(pv::GameSettings::THIS->adsEvents.empty()) << c.name;
    frames(3);  // and the game runs on
  }
}

TEST_F(EconomyTest, ABadSettingKeepsOnlyThatValueBuiltIn) {
  writeSettings(R"({"CapOfLife": -1, "FirstGems": 250})");
  restart();
  load("map");
  EXPECT_EQ(Economy::lifeCap, pv::EconomySettings{}.lifeCap);
  // The good value beside the bad one still counts: 250 gems are handed out, although CapOfLife
  // was refused.
  EXPECT_EQ(Economy::gems, 250);
  EXPECT_EQ(logs.count(pv::log::Level::Warn, "CapOfLife"), 1);
}

}  // namespace
}  // namespace pvtest
