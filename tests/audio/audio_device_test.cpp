// The SDL_mixer backend: it must play under the dummy driver, and fall back to headless (with one
// warning) when no device opens, so the game runs on machines without sound.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "audio/log_capture.h"
#include "engine/audio/audio_system.h"

using pv::AudioClip;
using pv::AudioSystem;
using pv::ClipPtr;

namespace {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

ClipPtr toneClip(const std::string& name, double seconds, int channels = 1) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * 44100) * static_cast<size_t>(channels));
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>((i / 50) % 2 ? 3000 : -3000);
  return AudioClip::fromSamples(name, std::move(s), channels);
}

// Volumes of the device's busy channels as SDL_mixer sees them (0..128).
std::vector<int> busyChannelVolumes() {
  std::vector<int> out;
  const int n = Mix_AllocateChannels(-1);
  for (int ch = 0; ch < n; ++ch)
    if (Mix_Playing(ch)) out.push_back(Mix_Volume(ch, -1));
  return out;
}

AudioSystem::Options device() { return {AudioSystem::Backend::Device}; }

}  // namespace

TEST(AudioDevice, FallsBackToHeadlessWithOneWarningWhenNoDeviceOpens) {
  ScopedEnv env("SDL_AUDIODRIVER", "pv-no-such-driver");
  pvtest::LogCapture logs;
  AudioSystem audio(device());
  EXPECT_FALSE(audio.hasDevice());
  EXPECT_TRUE(audio.fellBack());
  EXPECT_STREQ(audio.backendName(), "headless");

  // The game goes on: plays are recorded and timed as on the headless backend, without more noise.
  auto clip = toneClip("beep", 0.5);
  const auto id = audio.play(clip);
  audio.play(clip);
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(audio.isPlaying(id));
  audio.update(0.5);
  EXPECT_FALSE(audio.isPlaying(id));
  EXPECT_EQ(audio.recordedPlays().size(), 2u);
  EXPECT_EQ(logs.count(pv::log::Level::Warn), 1);
  EXPECT_EQ(logs.count(pv::log::Level::Warn, "without sound"), 1);
}

TEST(AudioDevice, PlaysThroughTheDummyDriver) {
  ScopedEnv env("SDL_AUDIODRIVER", "dummy");
  AudioSystem audio(device());
  ASSERT_TRUE(audio.hasDevice()) << "the dummy driver should always open";
  EXPECT_STREQ(audio.backendName(), "sdl_mixer");
  std::vector<std::string> observed;
  audio.setPlayObserver([&](const pv::PlayEvent& e) { observed.push_back(e.clip); });

  auto music = toneClip("tune", 3.0);
  auto stereo = toneClip("stereo", 3.0, 2);  // played through a converted copy
  const auto tune = audio.play(music, 0.5f, true, "Music");
  const auto fx = audio.play(stereo, 1.f, true, "Sound");
  ASSERT_NE(tune, 0u);
  EXPECT_TRUE(audio.isPlaying(tune));
  EXPECT_TRUE(audio.isPlaying(fx));
  EXPECT_EQ(observed, (std::vector<std::string>{"tune", "stereo"}));
  EXPECT_TRUE(audio.recordedPlays().empty()) << "only the headless backend keeps a record";

  auto vols = busyChannelVolumes();
  std::sort(vols.begin(), vols.end());
  EXPECT_EQ(vols, (std::vector<int>{64, 128}));

  // Music off at run time silences the running loop on the device itself.
  audio.mixer().setFloat("musicVolume", -80.f);
  audio.update(1.0 / 60);
  vols = busyChannelVolumes();
  std::sort(vols.begin(), vols.end());
  EXPECT_EQ(vols, (std::vector<int>{0, 128}));
  EXPECT_TRUE(audio.isPlaying(tune));

  audio.stop(tune);
  EXPECT_FALSE(audio.isPlaying(tune));
  EXPECT_TRUE(audio.isPlaying(fx));
  audio.stopAll();
  EXPECT_TRUE(busyChannelVolumes().empty());
}

TEST(AudioDevice, GrowsChannelsRatherThanDroppingSounds) {
  ScopedEnv env("SDL_AUDIODRIVER", "dummy");
  AudioSystem audio(AudioSystem::Options{AudioSystem::Backend::Device, 4});
  ASSERT_TRUE(audio.hasDevice());
  auto clip = toneClip("loop", 1.0);
  std::vector<pv::PlayId> ids;
  for (int i = 0; i < 10; ++i) ids.push_back(audio.play(clip, 1.f, true));
  for (auto id : ids) EXPECT_TRUE(audio.isPlaying(id));
  EXPECT_EQ(audio.playingCount(), 10u);
  EXPECT_GE(Mix_AllocateChannels(-1), 10);
}

TEST(AudioDevice, ClipsDroppedByTheirOwnersPlayOnSafely) {
  // The device reads a mono clip's samples in place, so the play must keep the clip alive; the
  // sanitizer build turns a mistake here into a failure.
  ScopedEnv env("SDL_AUDIODRIVER", "dummy");
  AudioSystem audio(device());
  ASSERT_TRUE(audio.hasDevice());
  pv::PlayId id = 0;
  {
    auto temp = toneClip("temp", 2.0);
    id = audio.play(temp, 1.f, true);
  }
  EXPECT_TRUE(audio.isPlaying(id));
  audio.update(0.1);
  EXPECT_TRUE(audio.isPlaying(id));
  audio.stop(id);
  audio.update(0.1);  // frees the chunk of the clip that nobody holds any more
  // A new clip (possibly at the same address) gets its own chunk.
  auto next = toneClip("next", 2.0);
  const auto again = audio.play(next, 1.f, true);
  EXPECT_TRUE(audio.isPlaying(again));
}

TEST(AudioDevice, ASecondSystemDoesNotShareTheDevice) {
  ScopedEnv env("SDL_AUDIODRIVER", "dummy");
  AudioSystem first(device());
  ASSERT_TRUE(first.hasDevice());
  pvtest::LogCapture logs;
  AudioSystem second(device());
  EXPECT_FALSE(second.hasDevice());
  EXPECT_TRUE(second.fellBack());
  EXPECT_EQ(logs.count(pv::log::Level::Warn, "already in use"), 1);
}

TEST(AudioDevice, TheDeviceCanBeOpenedAgainAfterASystemEnds) {
  ScopedEnv env("SDL_AUDIODRIVER", "dummy");
  { AudioSystem a(device()); ASSERT_TRUE(a.hasDevice()); }
  AudioSystem b(device());
  EXPECT_TRUE(b.hasDevice());
}
