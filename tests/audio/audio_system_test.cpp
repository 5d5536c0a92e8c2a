// The audio system on the headless backend: what the trace and the game see when there is no sound.
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audio/log_capture.h"

using pv::AudioClip;
using pv::AudioSystem;
using pv::ClipPtr;
using pv::PlayEvent;

namespace audio_fx {

// Makes a mono clip of constant level. Its length sets when a play ends: 0.5 s is 22050 frames at
// 44100 Hz.
ClipPtr clipOf(const std::string& name, double seconds) {
  return AudioClip::fromSamples(name, std::vector<int16_t>(static_cast<size_t>(seconds * 44100), 1000));
}

// GoogleTest builds a new fixture for each test, so ids, the record and the mixer start fresh. The
// system is declared before the clips and is therefore destroyed after them, when the fixture's
// own references are already gone.
class HeadlessAudio : public ::testing::Test {
 protected:
  AudioSystem audio{AudioSystem::Options{AudioSystem::Backend::Headless}};
  ClipPtr half = clipOf("half", 0.5);
  ClipPtr music = clipOf("tune", 2.0);
};

}  // namespace audio_fx
using namespace audio_fx;

TEST_F(HeadlessAudio, RecordsEveryPlayAndTellsTheObserver) {
  std::vector<PlayEvent> seen;
  audio.setPlayObserver([&](const PlayEvent& e) { seen.push_back(e); });
  const auto a = audio.play(half);
  const auto b = audio.play(music, 0.25f, true, "Music");
  const auto c = audio.play(half, 0.5f);

  ASSERT_EQ(audio.recordedPlays().size(), 3u);
  ASSERT_EQ(seen.size(), 3u);
  const PlayEvent expect[] = {{a, "half", 1.f, false, "Sound"}, {b, "tune", 0.25f, true, "Music"},
                              {c, "half", 0.5f, false, "Sound"}};
  for (size_t i = 0; i < 3; ++i) {
    // The stored record and the observer's copy are held to the same expectations, so the two
    // cannot drift apart.
    for (const PlayEvent* got : std::initializer_list<const PlayEvent*>{&audio.recordedPlays()[i], &seen[i]}) {
      EXPECT_EQ(got->id, expect[i].id);
      EXPECT_EQ(got->clip, expect[i].clip);
      EXPECT_EQ(got->volume, expect[i].volume);
      EXPECT_EQ(got->loop, expect[i].loop);
      EXPECT_EQ(got->group, expect[i].group);
    }
  }
  EXPECT_TRUE(a != 0 && a < b && b < c) << "ids are non-zero and increase";
  EXPECT_FALSE(audio.hasDevice());
  EXPECT_STREQ(audio.backendName(), "headless");
  EXPECT_FALSE(audio.fellBack()) << "headless was asked for";
}

TEST_F(HeadlessAudio, NullAndEmptyClipsPlayNothing) {
  int observed = 0;
  audio.setPlayObserver([&](const PlayEvent&) { ++observed; });
  EXPECT_EQ(audio.play(nullptr), 0u);
  EXPECT_EQ(audio.play(AudioClip::fromSamples("empty", {})), 0u);
  // Whether a generated clip is empty is known only once it has been rendered, so the play has to
  // find out before it hands out an id or records anything.
  EXPECT_EQ(audio.play(AudioClip::fromGenerator("renders-nothing", [] { return std::vector<float>{}; })), 0u);
  EXPECT_TRUE(audio.recordedPlays().empty());
  EXPECT_EQ(observed, 0);
  // Id 0 is what a refused play returns, so it must never count as playing.
  EXPECT_FALSE(audio.isPlaying(0));
  audio.stop(0);  // harmless
}

TEST_F(HeadlessAudio, APlayLastsItsClipLengthInUpdateTime) {
  // Time only moves through update(); a play is audible until its whole length has passed.
  struct Step {
    double dt;
    bool playing;
  };
  // The steps add up to 0.4999 s, just short of the clip's 0.5 s, and then to 0.5001 s, just past
  // it.
  const Step steps[] = {{0.0, true}, {0.25, true}, {0.2499, true}, {0.0002, false}, {1.0, false}};
  const auto id = audio.play(half);
  const auto loop = audio.play(half, 1.f, true);
  for (const Step& s : steps) {
    audio.update(s.dt);
    EXPECT_EQ(audio.isPlaying(id), s.playing) << "after +" << s.dt;
    EXPECT_TRUE(audio.isPlaying(loop)) << "loops run until stopped";
  }
  audio.stop(loop);
  EXPECT_FALSE(audio.isPlaying(loop));
  // The one-shot left the list by itself when its time ran out, so stopping the loop leaves
  // nothing playing.
  EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(HeadlessAudio, StopAndStopAllEndOnlyWhatTheyName) {
  const auto a = audio.play(music);
  const auto b = audio.play(music, 1.f, true);
  const auto c = audio.play(music);
  audio.stop(b);
  // Ids passed to stop may be stale or unknown. Such a call must leave the other plays alone.
  audio.stop(b);      // twice is harmless
  audio.stop(99999);  // unknown id
  EXPECT_TRUE(audio.isPlaying(a));
  EXPECT_FALSE(audio.isPlaying(b));
  EXPECT_TRUE(audio.isPlaying(c));
  audio.stopAll();
  EXPECT_EQ(audio.playingCount(), 0u);
  EXPECT_EQ(audio.recordedPlays().size(), 3u) << "stopping does not unrecord";
}

TEST_F(HeadlessAudio, MixerChangesReachPlayingSoundsAtTheNextUpdate) {
  const auto tune = audio.play(music, 0.5f, true, "Music");
  const auto fx = audio.play(music, 1.f, false, "Sound");
  // The applied gain is the play's own volume times its group's effective gain, here 0.5 * 1.
  EXPECT_FLOAT_EQ(audio.appliedGain(tune), 0.5f);

  audio.mixer().setFloat("musicVolume", -80.f);  // music switched off while it plays
  // A zero step picks up the mixer change without moving time, so no play can end here.
  audio.update(0.0);
  EXPECT_EQ(audio.appliedGain(tune), 0.f);
  EXPECT_FLOAT_EQ(audio.appliedGain(fx), 1.f) << "sound effects keep their volume";
  EXPECT_TRUE(audio.isPlaying(tune)) << "a silenced loop keeps its place";

  audio.mixer().setFloat("musicVolume", 0.f);
  audio.mixer().setFloat("masterVolume", -6.0206f);
  // Applies the mixer at once, with no update. With Master at one half, the tune gets 0.5 * 0.5 =
  // 0.25 and the effect 1 * 0.5 = 0.5.
  audio.applyMixer();
  EXPECT_NEAR(audio.appliedGain(tune), 0.25f, 1e-5f);
  EXPECT_NEAR(audio.appliedGain(fx), 0.5f, 1e-5f);

  // "Sound on" writes +1 dB; the applied gain never goes past unity.
  audio.mixer().setFloat("masterVolume", 0.f);
  audio.mixer().setFloat("soundVolume", 1.f);
  audio.applyMixer();
  // +1 dB is a gain of about 1.122, which is cut back to 1 for a play at full volume.
  EXPECT_EQ(audio.appliedGain(fx), 1.f);
}

TEST_F(HeadlessAudio, VolumesAreClampedAndCanChangeWhilePlaying) {
  struct Case {
    float asked;
    float kept;
  };
  // NaN needs a case of its own because it compares false with both limits. It is taken as
  // silence, not full volume.
  const Case cases[] = {{2.f, 1.f}, {-0.5f, 0.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}, {0.3f, 0.3f}};
  for (const Case& c : cases) {
    const auto id = audio.play(music, c.asked);
    EXPECT_FLOAT_EQ(audio.recordedPlays().back().volume, c.kept) << c.asked;
    EXPECT_FLOAT_EQ(audio.appliedGain(id), c.kept) << c.asked;
  }
  const auto id = audio.play(half, 1.f, false, "Music");
  EXPECT_TRUE(audio.setVolume(id, 0.0f));  // the music setting at 0.0
  EXPECT_EQ(audio.appliedGain(id), 0.f);
  // The clip lasts 0.5 s, so this step ends the play. Its id then refuses changes and reports zero
  // gain.
  audio.update(0.6);
  EXPECT_FALSE(audio.setVolume(id, 1.f)) << "a finished play cannot be changed";
  EXPECT_EQ(audio.appliedGain(id), 0.f);
}

TEST_F(HeadlessAudio, UnknownGroupsPlayThroughMasterWithOneWarning) {
  pvtest::LogCapture logs;
  const auto a = audio.play(half, 1.f, false, "Voices");
  audio.play(half, 1.f, false, "Voices");
  audio.mixer().setFloat("soundVolume", -80.f);
  audio.applyMixer();
  // Two plays name the missing group, yet it is reported once, so a sound repeated during the game
  // does not flood the log.
  EXPECT_EQ(logs.count(pv::log::Level::Warn, "Voices"), 1);
  EXPECT_EQ(audio.recordedPlays().front().group, "Master");
  // The effects group is muted by now, so a fallback to "Sound" instead of "Master" would read 0
  // here.
  EXPECT_FLOAT_EQ(audio.appliedGain(a), 1.f) << "Master is not muted by soundVolume";
}

TEST_F(HeadlessAudio, PausedPlaysDoNotAdvance) {
  const auto id = audio.play(half);
  audio.setPaused(true);
  // Twenty times the clip's length passes while paused, and none of it may count towards the play.
  audio.update(10.0);
  EXPECT_TRUE(audio.isPlaying(id));
  audio.setPaused(false);
  // Exactly the clip's length is enough to end it, so a play finishes on reaching its end, not
  // just on passing it.
  audio.update(0.5);
  EXPECT_FALSE(audio.isPlaying(id));
}

TEST_F(HeadlessAudio, TheRecordKeepsTheMostRecentPlays) {
  const size_t extra = 5;
  for (size_t i = 0; i < AudioSystem::kMaxRecordedPlays + extra; ++i) audio.play(half);
  ASSERT_EQ(audio.recordedPlays().size(), AudioSystem::kMaxRecordedPlays);
  // Ids count up from 1 in a new system, so dropping the 5 oldest plays leaves id 6 at the front.
  EXPECT_EQ(audio.recordedPlays().front().id, extra + 1);
  audio.clearRecordedPlays();
  EXPECT_TRUE(audio.recordedPlays().empty());
}

TEST_F(HeadlessAudio, APlayKeepsItsClipAliveAfterTheCallerLetsGo) {
  auto temp = clipOf("temp", 0.5);
  // A weak pointer watches the clip without keeping it alive, so after the reset below only the
  // system can be holding it.
  std::weak_ptr<const AudioClip> watch = temp;
  const auto id = audio.play(temp);
  temp.reset();
  EXPECT_FALSE(watch.expired());
  EXPECT_TRUE(audio.isPlaying(id));
  audio.update(0.5);
  // The play is still in the record at this point, so the record must not hold on to the clip
  // itself.
  EXPECT_TRUE(watch.expired()) << "released once finished";
}
