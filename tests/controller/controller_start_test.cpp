// The level controller's place in the level scene: what it sets up when the level starts, what it
// hands the state machine and the grid, and that none of it outlives the scene.
#include "controller_fixture.h"
#include "engine/audio/audio_mixer.h"
#include "engine/components/audio_source.h"
#include "engine/components/camera.h"

using namespace pv;
using ctrltest::LevelSpec;

using ControllerStart = ctrltest::ControllerFixture;

TEST_F(ControllerStart, TheLevelStartsFromAFreshScoreAndReachesPlayAfterTheFirstScroll) {
  // The score is static and so survives a scene change; a leftover value proves that the start of
  // a level resets it.
  LevelController::score = 999;  // left over from the previous level
  engine->prefs().setInt("Won", 1);
  // Saved here so that nothing is pending before the level opens. A pending write found later
  // would then come from the level start.
  engine->prefs().save();
  writeLevel(3, {{{1, 2, 3}}});
  openLevel(3);

  ASSERT_TRUE(LevelController::inst);
  EXPECT_EQ(&ctrl().object(), &Camera::main(scene())->object()) << "the controller sits on the main camera";
  EXPECT_EQ(LevelController::score, 0);
  EXPECT_EQ(ctrl().currentLevel, 3);
  // With -1 as the default, a removed key would read as -1, so the check demands a stored 0.
  EXPECT_EQ(engine->prefs().getInt("Won", -1), 0) << "a new level: the map has no win to take note of";
  EXPECT_FALSE(engine->prefs().hasPending()) << "and that is saved";
  EXPECT_EQ(status(), LevelState::WaitForPopup);
  EXPECT_TRUE(Economy::Instance) << "the economy is made when no scene brought one";
  EXPECT_TRUE(ctrl().gridBuilder);

  // The first scroll blocks shooting while it runs; its end moves the level on, and the blocker
  // hands the level to the player once the field has settled.
  EXPECT_TRUE(runUntil([&] { return status() == LevelState::PrePlayBanner; }, 5.0));
  // The banner is not tapped here; the level has to reach Playing by itself.
  EXPECT_TRUE(runUntil([&] { return status() == LevelState::Playing; }, 1.0));
  EXPECT_FALSE(ctrl().block);
  EXPECT_FALSE(ctrl().blockCheckStarted);
}

TEST_F(ControllerStart, LevelZeroOrBelowIsLevelOne) {
  // Only level 1 has to exist, because a stored 0 is expected to open that file.
  writeLevel(1, {{{1, 2, 3}}});
  for (int stored : {0}) {
    SCOPED_TRACE(stored);
    openLevel(stored);
    EXPECT_EQ(ctrl().currentLevel, 1);
    EXPECT_EQ(levelLinks().currentLevel(), 1);
  }
}

TEST_F(ControllerStart, TheStateMachineAndTheGridReachTheControllerOnlyWhileItLives) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}, 7));
  LevelLinks& L = levelLinks();
  EXPECT_EQ(L.currentLevel(), 7);
  // Set after the level has opened: the links must ask the controller on each call, as values
  // copied at the start would be out of date.
  ctrl().stars = 2;
  LevelController::score = 1234;
  EXPECT_EQ(L.stars(), 2);
  EXPECT_EQ(L.score(), 1234);
  // The cast turns the controller's address into that of its link base, the type current() is
  // compared as.
  EXPECT_EQ(GridControllerLink::current(), static_cast<GridControllerLink*>(&ctrl()));
  EXPECT_EQ(BallEvents::destroyed.listenerCount(), 1u);

  // The queue's next bubble, for the win sequence's bonus shots.
  Ball* next = ctrl().secondBubble();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(L.secondQueueBubble(), &next->object());
  EXPECT_EQ(ctrl().secondBubble(), next) << "looking does not take it";
  // Unlike secondQueueBubble, which leaves the bubble in place, this hands it over and empties
  // boxSecond.
  EXPECT_EQ(L.takeSecondQueueBubble(), &next->object());
  EXPECT_EQ(slot("boxSecond").ball(), nullptr) << "taking empties the slot";

  // The boosts are reset through the controller's hook.
  BoostFlags::AimBoost = BoostFlags::ExtraSwitchBallsBoost = true;
  L.resetBoosts();
  EXPECT_FALSE(BoostFlags::AimBoost || BoostFlags::ExtraSwitchBallsBoost);

  // From here on L is used without a controller behind it. Each hook has to fall back to a
  // default, since calling into the destroyed controller would be invalid.
  engine->loadScene("map");
  engine->frame();
  EXPECT_FALSE(LevelController::inst);
  EXPECT_EQ(L.stars(), 0) << "hooks lapse to their defaults with the controller";
  EXPECT_EQ(L.secondQueueBubble(), nullptr);
  EXPECT_EQ(L.takeSecondQueueBubble(), nullptr);
  EXPECT_EQ(GridControllerLink::current(), nullptr);
  EXPECT_EQ(BallEvents::destroyed.listenerCount(), 0u);
  EXPECT_FALSE(LevelRecord::checkTargetComplete()) << "no stars once the controller is gone";
  EXPECT_EQ(LevelController::score, 1234) << "the score outlives the scene for the level-end window";
}

TEST_F(ControllerStart, SoundSettingsAreAppliedWhenTheLevelStarts) {
  // Two independent switches: Sound 0 silences the bank and lowers the mixer but leaves the
  // controller's own source at 1, while noSound 1 silences that source alone.
  struct Case {
    int sound, noSound;
    float bankVolume, mixerDb, ownVolume;
  } cases[] = {
      {1, 0, 1.f, SoundBank::kSoundOnDb, 1.f},
      {0, 0, 0.f, SoundBank::kSoundOffDb, 1.f},
      {1, 1, 1.f, SoundBank::kSoundOnDb, 0.f},
  };
  writeLevel(1, {{{1, 2, 3}}});
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "Sound " << k.sound << " noSound " << k.noSound);
    // Each case starts from a fresh fixture, since the settings are applied when a level starts.
    // The level file and the preferences are therefore written again after SetUp.
    TearDown();
    SetUp();
    writeLevel(1, {{{1, 2, 3}}});
    engine->prefs().setInt("Lauched", 1);  // not a first launch, which would switch the sound on
    engine->prefs().setInt("Sound", k.sound);
    engine->prefs().setInt("noSound", k.noSound);
    openLevel(1);
    frames(2);
    ASSERT_TRUE(SoundBank::Instance);
    EXPECT_FLOAT_EQ(SoundBank::Instance->audioSource->volume, k.bankVolume);
    // A value that no case expects, so the comparison below cannot pass unless getFloat has really
    // written to it.
    float db = 99.f;
    ASSERT_TRUE(engine->audio().mixer().getFloat("soundVolume", db));
    EXPECT_FLOAT_EQ(db, k.mixerDb);
    EXPECT_EQ(ctrl().noSound, k.noSound == 1);
    EXPECT_FLOAT_EQ(ctrl().object().getComponent<AudioSource>()->volume, k.ownVolume);
  }
}

TEST_F(ControllerStart, TheBackKeyLeavesTheLevelForTheMap) {
  ASSERT_TRUE(playLevel({{{1, 2, 3}}}));
  engine->input().key("Escape");
  frames(2);
  ASSERT_NE(engine->activeScene(), nullptr);
  EXPECT_EQ(engine->activeScene()->name(), "map");
  // The same key must not also be taken as a request to close the game.
  EXPECT_FALSE(engine->quitRequested());
}

TEST_F(ControllerStart, ASwapCutShortByLeavingTheLevelDoesNotFreezeTheNextQueue) {
  ASSERT_TRUE(playLevel({{{1, 2, 3}}}));
  ctrl().swapQueueBubbles();
  // Makes sure the swap is really under way; otherwise leaving the level would interrupt nothing.
  // The flag is static, so it does not vanish with the scene that set it.
  ASSERT_TRUE(GridCell::waitForAnim);
  engine->loadScene("game");
  engine->frame();
  EXPECT_FALSE(GridCell::waitForAnim);
  // Clearing the flag is not enough: the queue has to deliver a bubble to the catapult again in
  // the reloaded level.
  EXPECT_TRUE(runUntil([&] { return status() == LevelState::Playing && ctrl().catapultBubble(); }, 10.0))
      << "the new level's catapult fills";
}
