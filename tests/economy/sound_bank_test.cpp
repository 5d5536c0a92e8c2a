// The sound bank: one for the run, its clip slots, limited play and the sound-effects switch.
#include <gtest/gtest.h>

#include "economy_fixture.h"

namespace pvtest {
namespace {

using pv::SoundBank;

// Each test loads a scene, reaches the bank through the static SoundBank::Instance and judges
// playback by the plays the audio system recorded. A scene holding a bank must be loaded before
// bank() is called, because it dereferences Instance unchecked. The clip slots are writable
// fields, so a test can empty one and see what the play calls do with it. plays() is a running
// count within a test, so later expectations include earlier plays.
struct SoundBankTest : EconomyFixture {
  void openBankOnly() { load("menu", {.music = false, .economy = false}); }
  SoundBank& bank() { return *SoundBank::Instance; }
};

/// Calls `playLimitSound` twice from its frame hook when asked.
struct DoubleCaller : pv::Component {
  // Cleared before the two calls, so arming it once gives one pair of calls in a single frame and
  // none in the frames after.
  bool armed = false;
  void onFrame() override {
    if (!armed) return;
    armed = false;
    SoundBank::Instance->playLimitSound(SoundBank::Instance->pops);
    SoundBank::Instance->playLimitSound(SoundBank::Instance->pops);
  }
};

TEST_F(SoundBankTest, EverySlotHoldsTheGamesClip) {
  openBankOnly();
  auto mine = pv::allClips(static_cast<const pv::SoundClips&>(bank()));
  auto game = pv::allClips(pv::soundClips());
  // The loop indexes both lists by the size of the first, so unequal sizes must end the test here.
  ASSERT_EQ(mine.size(), game.size());
  for (size_t i = 0; i < mine.size(); ++i) {
    // Fatal because the message of the next check reads the clip's name through this pointer.
    ASSERT_TRUE(mine[i]) << i;
    EXPECT_EQ(mine[i], game[i]) << mine[i]->name();
  }
  EXPECT_EQ(bank().swish.size(), 2u);
  EXPECT_EQ(bank().mixer, &engine->audio().mixer());
  EXPECT_TRUE(bank().audioSource);
}

TEST_F(SoundBankTest, LimitedPlaySoundsOncePerWindow) {
  openBankOnly();
  bank().playLimitSound(bank().click);
  bank().playLimitSound(bank().click);
  EXPECT_EQ(plays("click"), 1);
  bank().playSound(bank().hit);  // other clips and plain plays are not held back
  bank().playLimitSound(bank().spark);
  EXPECT_EQ(plays("hit"), 1);
  EXPECT_EQ(plays("spark"), 1);
  frames(1);  // 1/60 s later the 0.01 s have passed
  EXPECT_TRUE(bank().clipsPlaying.empty());
  bank().playLimitSound(bank().click);
  EXPECT_EQ(plays("click"), 2);

  // Two callers inside one frame.
  auto& caller = scene().createObject("Caller").addComponent<DoubleCaller>();
  frames(1);
  caller.armed = true;
  // Both calls fall inside this one frame, so a single recorded play means the second was held
  // back.
  frames(1);
  EXPECT_EQ(plays("pops"), 1);
}

TEST_F(SoundBankTest, AHiddenBankDoesNotKeepAClipBlocked) {
  openBankOnly();
  bank().playLimitSound(bank().click);
  bank().object().setActive(false);  // its release routine stops with it
  bank().playLimitSound(bank().click);
  EXPECT_EQ(plays("click"), 1);
  // No frame runs between hiding and showing, so elapsed time cannot be what frees the clip.
  bank().object().setActive(true);
  bank().playLimitSound(bank().click);
  EXPECT_EQ(plays("click"), 2);
}

TEST_F(SoundBankTest, EmptySlotsPlayNothing) {
  openBankOnly();
  // Comparing with the count so far keeps the check independent of anything recorded while the
  // scene loaded.
  size_t before = engine->audio().recordedPlays().size();
  bank().click = nullptr;
  bank().swish.clear();
  bank().playSound(bank().click);
  bank().playLimitSound(bank().click);
  EXPECT_EQ(engine->audio().recordedPlays().size(), before);
  EXPECT_TRUE(bank().clipsPlaying.empty());
}

TEST_F(SoundBankTest, ASecondBankRemovesItselfAndTheFirstSurvivesLoads) {
  openBankOnly();
  SoundBank* first = SoundBank::Instance.get();
  pv::SceneObject* firstObj = &first->object();
  engine->registerScene("another", -1, [](pv::Scene& s) {
    auto& o = s.createObject("LaterBank");
    o.addComponent<pv::AudioSource>();
    auto& late = o.addComponent<SoundBank>();
    late.click = nullptr;  // its slots must never be used
  });
  engine->loadScene("another");
  frames(2);
  EXPECT_EQ(SoundBank::Instance.get(), first);
  EXPECT_EQ(scene().find("LaterBank"), nullptr);
  EXPECT_EQ(scene().find("SoundBase"), firstObj);
  EXPECT_EQ(scene().findObjectsOfType<SoundBank>().size(), 1u);
  // The later bank's click slot is null, so a recorded play proves the first bank's slots are in
  // use.
  SoundBank::Instance->playSound(SoundBank::Instance->click);
  EXPECT_EQ(plays("click"), 1);

  // Two in one scene: the second one of that scene goes too.
  engine->registerScene("twoAtOnce", -1, [](pv::Scene& s) {
    s.createObject("BankA").addComponent<SoundBank>();
    s.createObject("BankB").addComponent<SoundBank>();
  });
  // The first bank is still alive here, so neither newcomer may take over Instance and both must
  // go.
  engine->loadScene("twoAtOnce");
  frames(1);
  EXPECT_EQ(SoundBank::Instance.get(), first);
  EXPECT_EQ(scene().find("BankA"), nullptr);
  EXPECT_EQ(scene().find("BankB"), nullptr);
}

TEST_F(SoundBankTest, ABankWithoutASourceGetsItsOwn) {
  engine->registerScene("bare", -1, [](pv::Scene& s) { s.createObject("Bank").addComponent<SoundBank>(); });
  engine->loadScene("bare");
  frames(1);
  ASSERT_TRUE(bank().audioSource);
  bank().playSound(bank().leaf);
  EXPECT_EQ(plays("leaf"), 1);
}

TEST_F(SoundBankTest, SoundSwitchSetsTheMixerParameter) {
  openBankOnly();
  float db = 0;
  bank().setSoundOn(false);
  ASSERT_TRUE(engine->audio().mixer().getFloat("soundVolume", db));
  EXPECT_FLOAT_EQ(db, -80.f);
  // The gain must be exactly zero: a plain conversion of -80 dB would give 0.0001 and fail.
  EXPECT_FLOAT_EQ(engine->audio().mixer().effectiveGain("Sound"), 0.f);
  bank().setSoundOn(true);
  ASSERT_TRUE(engine->audio().mixer().getFloat("soundVolume", db));
  EXPECT_FLOAT_EQ(db, 1.f);
}

TEST_F(SoundBankTest, SpendingCoinsPlaysTheBanksCoinsClip) {
  // openBankOnly() switches the economy off, and this test needs Economy::Instance.
  load("map");
  pv::Economy::Instance->spendGems(1);
  EXPECT_EQ(plays("coins"), 1);
}

}  // namespace
}  // namespace pvtest
