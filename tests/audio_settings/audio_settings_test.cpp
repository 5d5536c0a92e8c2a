// Sound settings: applied from the store when a scene starts, shown by the settings switches, and
// flipped by the sound and music switches, in the real title scene with its sound bank and music.
#include <gtest/gtest.h>

#include <string>

#include "audio/log_capture.h"
#include "economy/economy.h"
#include "engine/audio/audio_system.h"
#include "engine/components/audio_source.h"
#include "engine/components/physics_scene.h"
#include "engine/engine_fixture.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"
#include "sound/sound_bank.h"
#include "ui/menus/audio_settings_ui.h"
#include "ui/menus/audio_switches.h"

namespace {

// Each test writes its settings to the store, loads the menu scene, then reads the result back
// from the mixer, the sound bank and the music source. Economy's settings are static and outlive
// the engine, so they are reset both before and after a test.
struct AudioSettingsTest : pvtest::EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    pv::Economy::resetForTests();
    pv::installPhysics(*engine);
    pv::installUI(*engine);
    engine->registerScene("menu", popvale::kSceneMenu, popvale::buildMenuScene);
    prefs().setInt("Lauched", 1);  // not a first launch: the store holds what the player chose
  }
  void TearDown() override {
    EngineFixture::TearDown();
    pv::Economy::resetForTests();
  }
  pv::PrefStore& prefs() { return engine->prefs(); }
  // Stored settings are applied as the scene starts, so write them before this call. The helpers
  // that read the bank and the music need the scene it loads.
  void openMenu() {
    engine->loadScene("menu");
    frames(2);
  }
  float soundDb() {
    // No test expects 99, so a failed read cannot pass for a real level.
    float db = 99.f;
    EXPECT_TRUE(engine->audio().mixer().getFloat("soundVolume", db));
    return db;
  }
  pv::AudioSource& music() { return *scene().find("Music")->getComponent<pv::AudioSource>(); }
  float bankVolume() { return pv::SoundBank::Instance->audioSource->volume; }
  /// A switch of the settings popup: `name` with its off indicator as first child.
  pv::SceneObject& addSwitch(const std::string& name, bool indicatorShown) {
    auto& sw = scene().createObject(name);
    auto& off = scene().createObject("Off", &sw);
    off.setActive(indicatorShown);
    // Inactive before the component is added, so that the component first becomes active when the
    // test calls setActive(true), as when the popup opens.
    sw.setActive(false);
    sw.addComponent<pv::AudioSettingsUI>();
    return sw;
  }
};

TEST_F(AudioSettingsTest, EverySceneStartAppliesTheStoredSettings) {
  // The first two fields are what the store holds, the others what must come out of it: off is -80
  // dB with volume 0, on is 1 dB with volume 1. The last case stores 7 and 3.5 to show that such
  // values count as plain on and are not used as a volume.
  struct Case {
    int sound;
    float music;
    float db, bank, musicVolume;
  };
  for (Case c : {Case{0, 0.f, -80.f, 0.f, 0.f}, Case{1, 1.f, 1.f, 1.f, 1.f}, Case{0, 1.f, -80.f, 0.f, 1.f},
                 Case{7, 3.5f, 1.f, 1.f, 1.f}}) {
    prefs().setInt("Sound", c.sound);
    prefs().setFloat("Music", c.music);
    openMenu();
    EXPECT_FLOAT_EQ(soundDb(), c.db) << c.sound;
    EXPECT_FLOAT_EQ(bankVolume(), c.bank) << c.sound;
    EXPECT_FLOAT_EQ(music().volume, c.musicVolume) << c.music;
  }
}

// SetUp marks the game as launched before but stores neither key, so this covers a store with
// gaps: a missing setting counts as off.
TEST_F(AudioSettingsTest, MissingKeysStartSilent) {
  openMenu();
  EXPECT_FLOAT_EQ(music().volume, 0.f);
  EXPECT_FLOAT_EQ(bankVolume(), 0.f);
  EXPECT_FLOAT_EQ(soundDb(), -80.f);
}

TEST_F(AudioSettingsTest, SoundOffTwiceComesBackAndStoresEachStep) {
  for (int start : {1, 0}) {
    prefs().setInt("Sound", start);
    prefs().setFloat("Music", 1.f);
    openMenu();
    // Created with the indicator hidden whatever is stored, so with a start of 0 it can only show
    // because opening the switch read the store.
    pv::SceneObject& sw = addSwitch("SoundOn", false);
    sw.setActive(true);  // the popup opens: the indicator shows the stored state
    pv::SceneObject* off = sw.child(0);
    EXPECT_EQ(off->activeSelf(), start == 0);

    std::vector<int> stored;
    for (int i = 0; i < 2; ++i) {
      // Despite its name this call flips the setting. From a start of 1 it stores 0 and then 1,
      // from 0 it stores 1 and then 0, which is the {1 - start, start} compared below.
      pv::AudioSwitches::soundOff(scene(), off);
      // The default of -1 tells a missing key from a stored 0.
      const int now = prefs().getInt("Sound", -1);
      stored.push_back(now);
      EXPECT_FALSE(prefs().hasPending()) << "saved at once";
      EXPECT_FLOAT_EQ(soundDb(), now ? 1.f : -80.f);
      EXPECT_FLOAT_EQ(bankVolume(), float(now));
      EXPECT_EQ(pv::Economy::sound, now == 1);
      EXPECT_EQ(off->activeSelf(), now == 0);
    }
    EXPECT_EQ(stored, (std::vector<int>{1 - start, start}));
    EXPECT_FLOAT_EQ(music().volume, 1.f);  // the sound switch leaves the music alone
  }
}

TEST_F(AudioSettingsTest, MusicOffTwiceComesBackAndLeavesTheMixer) {
  prefs().setInt("Sound", 1);
  prefs().setFloat("Music", 1.f);
  openMenu();
  // The indicator starts out shown although the music is on, so opening the switch has to hide it.
  pv::SceneObject& sw = addSwitch("MusicOn", true);
  sw.setActive(true);
  pv::SceneObject* off = sw.child(0);
  EXPECT_FALSE(off->activeSelf());
  std::vector<float> stored;
  for (int i = 0; i < 2; ++i) {
    pv::AudioSwitches::musicOff(scene(), off);
    stored.push_back(prefs().getFloat("Music", -1.f));
    EXPECT_FALSE(prefs().hasPending());
    EXPECT_FLOAT_EQ(music().volume, stored.back());
    EXPECT_EQ(pv::Economy::music, stored.back() == 1.f);
    // Sound is stored as on, so the effects must stay at 1 dB whichever way the music goes.
    EXPECT_FLOAT_EQ(soundDb(), 1.f);
  }
  EXPECT_EQ(stored, (std::vector<float>{0.f, 1.f}));
  EXPECT_FALSE(off->activeSelf());

  // Music switched off stays off in the next scene.
  pv::AudioSwitches::musicOff(scene(), off);
  // The third press took the stored value from 1 back to 0, and the new scene has to take its
  // volume from there.
  openMenu();
  EXPECT_FLOAT_EQ(music().volume, 0.f);
}

TEST_F(AudioSettingsTest, SwitchesShowTheStoredSettingsWhenThePopupOpens) {
  prefs().setInt("Sound", 0);
  prefs().setFloat("Music", 0.f);
  openMenu();
  engine->audio().mixer().setFloat("soundVolume", 1.f);  // something turned the effects back on
  pv::SceneObject& sound = addSwitch("SoundOn", false);
  pv::SceneObject& musicSwitch = addSwitch("MusicOn", false);
  // The component goes by the name of its object: under a name that is no setting, the indicator
  // stays hidden even though sound and music are both off.
  pv::SceneObject& other = addSwitch("Shop", false);
  for (auto* o : {&sound, &musicSwitch, &other}) o->setActive(true);
  EXPECT_TRUE(sound.child(0)->activeSelf());
  EXPECT_FLOAT_EQ(soundDb(), -80.f);
  EXPECT_TRUE(musicSwitch.child(0)->activeSelf());
  EXPECT_FALSE(other.child(0)->activeSelf());

  prefs().setInt("Sound", 1);
  prefs().setFloat("Music", 1.f);
  // Closed and opened again because the store is read at each opening; the values changed while
  // the switches were already showing.
  for (auto* o : {&sound, &musicSwitch}) {
    o->setActive(false);
    o->setActive(true);
  }
  EXPECT_FALSE(sound.child(0)->activeSelf());
  EXPECT_FLOAT_EQ(soundDb(), 1.f);
  EXPECT_FALSE(musicSwitch.child(0)->activeSelf());
}

TEST_F(AudioSettingsTest, NotificationSwitchReadsBothKeysOrTurnsBothOn) {
  openMenu();
  // These keys run the other way from Sound: 0 means on and 1 means off. The indicator shows as
  // soon as one of the two is off, as with 0 and 1. If a key is missing, both are turned on, even
  // with a stored 1 for the reward.
  struct Case {
    int reward, village;  // −1: key missing
    bool rewardOn, villageOn, indicator;
  };
  for (Case c : {Case{1, 1, false, false, true}, Case{0, 0, true, true, false}, Case{0, 1, true, false, true},
                 Case{1, -1, true, true, false}}) {
    // The store keeps its values between rounds, so without this the missing key of the last case
    // would still hold the 1 of the case before.
    prefs().deleteKey("NotificationReward");
    prefs().deleteKey("NotificationStatusVillage");
    if (c.reward >= 0) prefs().setInt("NotificationReward", c.reward);
    if (c.village >= 0) prefs().setInt("NotificationStatusVillage", c.village);
    // Both flags, and the indicator below, start at the opposite of what is expected, so each
    // check passes only if opening the switch really set the value.
    pv::Economy::notificationReward = !c.rewardOn;
    pv::Economy::notificationStatusVillage = !c.villageOn;
    // A new capture in each round keeps the counts of 1 to the messages of this one opening.
    pvtest::LogCapture logs;
    pv::SceneObject& sw = addSwitch("NotificationOn", !c.indicator);
    sw.setActive(true);
    EXPECT_EQ(pv::Economy::notificationReward, c.rewardOn) << c.reward << "/" << c.village;
    EXPECT_EQ(pv::Economy::notificationStatusVillage, c.villageOn) << c.reward << "/" << c.village;
    EXPECT_EQ(sw.child(0)->activeSelf(), c.indicator) << c.reward << "/" << c.village;
    if (c.village >= 0) {
      EXPECT_EQ(logs.count(pv::log::Level::Info, std::string("notificationReward_") + (c.rewardOn ? "True" : "False")), 1);
      EXPECT_EQ(logs.count(pv::log::Level::Info,
                           std::string("notificationStatusVillage_") + (c.villageOn ? "True" : "False")),
                1);
    }
  }
}

TEST_F(AudioSettingsTest, ASwitchWithoutIndicatorChangesNothing) {
  prefs().setInt("Sound", 1);
  openMenu();
  // Starts after the scene has loaded, so the two errors counted below are one for each call.
  pvtest::LogCapture logs;
  pv::AudioSwitches::soundOff(scene(), nullptr);
  pv::AudioSwitches::musicOff(scene(), nullptr);
  EXPECT_EQ(prefs().getInt("Sound"), 1);
  EXPECT_FLOAT_EQ(soundDb(), 1.f);
  EXPECT_EQ(logs.count(pv::log::Level::Error, "indicator"), 2);
}

}  // namespace
