/*
 * Checks the mixer's tree of volume groups and the named decibel parameters that drive them. A
 * parameter is set by name, clamped and stored on its group, and a group's effective gain is the
 * product of its own gain and those of its parents up to Master. The revision number is read
 * before and after calls to show whether anything really changed. Each test builds its own mixer,
 * so no setting carries over.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using pv::AudioMixer;

TEST(AudioMixer, NewMixerHasTheThreeGroupsAtUnity) {
  AudioMixer m;
  for (const char* param : {"masterVolume", "soundVolume", "musicVolume"}) {
    // Starts at a value the mixer should not report, so reading 0 proves that the call wrote it.
    float db = -1.f;
    ASSERT_TRUE(m.getFloat(param, db)) << param;
    EXPECT_EQ(db, 0.f) << param;
  }
  for (const char* group : {"Master", "Sound", "Music"}) EXPECT_FLOAT_EQ(m.effectiveGain(group), 1.f) << group;
}

TEST(AudioMixer, DecibelsMapToGainWithSilenceAtMinus80) {
  struct Case {
    float set;
    float storedDb;
    float gain;
  };
  // Gain is 10^(dB / 20), so -20 dB gives 0.1. At -80 dB the formula would still give 0.0001, but
  // the floor counts as true silence and must be exactly 0.
  const Case cases[] = {
      {0.f, 0.f, 1.f},
      {-6.0206f, -6.0206f, 0.5f},
      {-20.f, -20.f, 0.1f},
      {1.f, 1.f, 1.12202f},         // what the settings write for "sound on"
      {-79.9f, -79.9f, 1.0116e-4f}, // just above silence is still (barely) audible
      {-80.f, -80.f, 0.f},          // what the settings write for "sound off"
      {-200.f, -80.f, 0.f},         // below the floor clamps to it
      {40.f, 20.f, 10.f},           // above the ceiling clamps to it
  };
  for (const Case& c : cases) {
    AudioMixer m;
    ASSERT_TRUE(m.setFloat("soundVolume", c.set));
    float db = 123.f;
    ASSERT_TRUE(m.getFloat("soundVolume", db));
    EXPECT_FLOAT_EQ(db, c.storedDb) << "set " << c.set;
    // The tolerance scales with the expected gain, so the tiny value at -79.9 dB is checked as
    // strictly as the large ones. The added 1e-9 leaves a little room where the gain is 0.
    EXPECT_NEAR(m.effectiveGain("Sound"), c.gain, c.gain * 1e-4f + 1e-9f) << "set " << c.set;
    EXPECT_FLOAT_EQ(m.effectiveGain("Music"), 1.f) << "other groups are untouched";
  }
}

TEST(AudioMixer, UnknownParametersAndNaNChangeNothing) {
  AudioMixer m;
  ASSERT_TRUE(m.setFloat("soundVolume", -12.f));
  // Taken after the one valid change, so the refused calls that follow must leave it as it is.
  const uint64_t rev = m.revision();
  EXPECT_FALSE(m.setFloat("SoundVolume", -80.f)) << "names are case-sensitive";
  EXPECT_FALSE(m.setFloat("soundVolume", std::numeric_limits<float>::quiet_NaN()));
  float out = 7.f;
  EXPECT_FALSE(m.getFloat("nothing", out));
  EXPECT_EQ(out, 7.f) << "a failed read leaves the caller's value alone";
  ASSERT_TRUE(m.getFloat("soundVolume", out));
  EXPECT_EQ(out, -12.f);
  EXPECT_EQ(m.revision(), rev);
  // A group that does not exist is silent rather than at unity.
  EXPECT_EQ(m.effectiveGain("NoSuchGroup"), 0.f);
  EXPECT_EQ(m.groupVolumeDb("NoSuchGroup"), AudioMixer::kSilentDb);
}

TEST(AudioMixer, GainsMultiplyDownTheTreeAndSilenceCarries) {
  AudioMixer m;
  ASSERT_TRUE(m.addGroup("UI", "Sound"));
  ASSERT_TRUE(m.exposeVolume("uiVolume", "UI"));
  m.setFloat("masterVolume", -6.0206f);
  m.setFloat("soundVolume", -6.0206f);
  m.setFloat("uiVolume", -6.0206f);
  // Three halvings in a row, UI, Sound and Master: 0.5 * 0.5 * 0.5 = 0.125. Music has just Master
  // above it and stays at 0.5.
  EXPECT_NEAR(m.effectiveGain("UI"), 0.125f, 1e-5f);
  EXPECT_NEAR(m.effectiveGain("Sound"), 0.25f, 1e-5f);
  EXPECT_NEAR(m.effectiveGain("Music"), 0.5f, 1e-5f);

  m.setFloat("masterVolume", -80.f);
  EXPECT_EQ(m.effectiveGain("UI"), 0.f);
  EXPECT_EQ(m.effectiveGain("Music"), 0.f);
  // Clearing puts the parameter back to 0 dB, so Music returns to full gain.
  m.clearFloat("masterVolume");
  EXPECT_NEAR(m.effectiveGain("Music"), 1.f, 1e-6f);
}

TEST(AudioMixer, GroupsAndParametersCannotBeDuplicatedOrOrphaned) {
  AudioMixer m;
  EXPECT_FALSE(m.addGroup("Sound")) << "taken";
  EXPECT_FALSE(m.addGroup("Voices", "NoParent"));
  EXPECT_FALSE(m.addGroup("", "Master"));
  EXPECT_FALSE(m.exposeVolume("soundVolume", "Music")) << "a parameter drives one group";
  // The group was refused above for want of a parent, so there is nothing for the parameter to
  // drive.
  EXPECT_FALSE(m.exposeVolume("voiceVolume", "Voices"));
  EXPECT_FALSE(m.hasGroup("Voices"));
  // A second name for the same group is allowed and reads the same value.
  ASSERT_TRUE(m.exposeVolume("sfx", "Sound"));
  m.setFloat("sfx", -10.f);
  float db = 0.f;
  ASSERT_TRUE(m.getFloat("soundVolume", db));
  EXPECT_EQ(db, -10.f);
}

TEST(AudioMixer, RevisionMovesOnlyOnRealChanges) {
  AudioMixer m;
  const uint64_t r0 = m.revision();
  m.setFloat("musicVolume", 0.f);
  EXPECT_EQ(m.revision(), r0) << "same value";
  m.setFloat("musicVolume", -80.f);
  EXPECT_GT(m.revision(), r0);
  const uint64_t r1 = m.revision();
  // Clamping has to happen before the comparison with the stored value, or -500 would count as a
  // change from -80.
  m.setFloat("musicVolume", -500.f);  // clamps to the value it already has
  EXPECT_EQ(m.revision(), r1);
}

TEST(AudioMixer, DbAndGainConvertBothWays) {
  for (float db : {-60.f, -20.f, -3.f, 0.f, 6.f, 20.f}) EXPECT_NEAR(AudioMixer::gainToDb(AudioMixer::dbToGain(db)), db, 1e-3f);
  // Zero and negative gains have no usable logarithm, so they map to the silent floor.
  EXPECT_EQ(AudioMixer::gainToDb(0.f), AudioMixer::kSilentDb);
  EXPECT_EQ(AudioMixer::gainToDb(-1.f), AudioMixer::kSilentDb);
  EXPECT_EQ(AudioMixer::dbToGain(std::numeric_limits<float>::quiet_NaN()), 0.f);
}
