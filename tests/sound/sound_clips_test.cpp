// The game's synthesized sounds: every slot filled, short, soft-edged, equally loud, and each one
// recognisably its own.
#include "sound/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "audio/log_capture.h"
#include "audio/signal_analysis.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"

using pv::ClipPtr;

namespace {

// Checks the synthesized clip banks as sample data, without playing them to a listener. Most tests
// walk oneShots() or music(), which pass a bank's clips through rendered(), where each clip
// becomes a Rendered holding its samples and its count of logged problems. Those results are
// cached for the life of the program and shared, so the tests treat them as read-only. Tests about
// slot names or lazy rendering build fresh sets with the make functions instead, because clips in
// the shared banks may already have been rendered by another test.
struct Rendered {
  ClipPtr clip;
  std::vector<float> s;
  int complaints = 0;  // warnings and errors logged while it rendered
};

// Rendering every clip costs a second or two in a debug build: do it once for the whole program.
const std::vector<Rendered>& rendered(const std::vector<ClipPtr>& clips) {
  // The cache key is the address of the first clip, so each list needs a different first clip that
  // stays alive; the static lists in oneShots() and music() see to both. An empty list maps to the
  // null key and gives an empty result.
  static std::map<const void*, std::vector<Rendered>> cache;
  // References into a std::map survive later insertions, so a result handed out for one bank stays
  // valid when the other bank is added.
  auto& r = cache[clips.empty() ? nullptr : clips.front().get()];
  if (r.empty()) {
    for (const ClipPtr& c : clips) {
      // A new capture for each clip keeps one clip's warnings out of the next clip's count. It
      // must exist before floatsOf runs, since that call is where the rendering problems would be
      // logged.
      pvtest::LogCapture logs;
      auto s = pvtest::floatsOf(*c);
      r.push_back({c, std::move(s), logs.count(pv::log::Level::Warn) + logs.count(pv::log::Level::Error)});
    }
  }
  return r;
}

const std::vector<Rendered>& oneShots() {
  // The list is static so that the clips, and with them the cache key, stay the same on every
  // call. The sound bank comes first and the village clips follow it.
  static const std::vector<ClipPtr> clips = [] {
    auto a = pv::allClips(pv::soundClips());
    auto v = pv::allClips(pv::villageClips());
    a.insert(a.end(), v.begin(), v.end());
    return a;
  }();
  return rendered(clips);
}

const std::vector<Rendered>& music() {
  static const std::vector<ClipPtr> clips = pv::allClips(pv::musicClips());
  return rendered(clips);
}

}  // namespace

// Pins the order in which allClips lists the bank as well as the names: position i must carry
// names[i]. The table has 44 entries, so adding, dropping or moving a slot means changing it in
// step. It also fixes baby at two entries, although the size check above it would accept more.
TEST(SoundClips, EverySlotIsFilledAndNamedAfterItself) {
  const pv::SoundClips s = pv::makeSoundClips();
  EXPECT_EQ(s.swish.size(), 2u);
  EXPECT_GE(s.baby.size(), 2u);
  EXPECT_EQ(s.powerup_click.size(), 4u);
  EXPECT_EQ(s.combo.size(), 8u);
  EXPECT_EQ(s.character.size(), 3u);
  const char* names[] = {"click", "swish[0]", "swish[1]", "coins_rec", "hit", "winSound", "gameOver",
                         "baby[0]", "baby[1]", "readygo", "powerup_click[0]", "powerup_click[1]",
                         "powerup_click[2]", "powerup_click[3]", "powerup_fill", "combo[0]", "combo[1]",
                         "combo[2]", "combo[3]", "combo[4]", "combo[5]", "combo[6]", "combo[7]", "bug",
                         "bugDissapier", "pops", "boiling", "kreakWheel", "spark", "scoringStar", "scoring",
                         "alert", "aplauds", "OutOfMoves", "Boom", "black_hole", "coins", "lightning",
                         "character[0]", "character[1]", "character[2]", "bubble_cannon", "leaf", "wave"};
  const auto all = pv::allClips(s);
  // Sizes must match before the loop, because the loop indexes names with positions taken from
  // all.
  ASSERT_EQ(all.size(), std::size(names));
  for (size_t i = 0; i < all.size(); ++i) {
    // Stops at a null clip, since the next line calls through the pointer.
    ASSERT_TRUE(all[i]) << names[i];
    EXPECT_EQ(all[i]->name(), names[i]);
  }
  EXPECT_EQ(s.combo[3]->name(), "combo[3]");
  EXPECT_EQ(s.OutOfMoves->name(), "OutOfMoves");
  const auto m = pv::makeMusicClips();
  EXPECT_EQ(m.mapTheme->name(), "mapTheme");
  EXPECT_EQ(m.levelTheme->name(), "levelTheme");
  const auto v = pv::allClips(pv::makeVillageClips());
  EXPECT_EQ(v.size(), 10u);
  for (const auto& c : v) EXPECT_TRUE(c);
}

TEST(SoundClips, MakingASetRendersNothingUntilAClipIsUsed) {
  // A fresh set is needed here: the shared bank's clips could have been rendered by an earlier
  // test, and the outcome would then depend on test order.
  const pv::SoundClips s = pv::makeSoundClips();
  for (const ClipPtr& c : pv::allClips(s)) EXPECT_FALSE(c->rendered()) << c->name();
  // Asking for the frame count is what forces the render, so this has to come before the
  // rendered() check on the next line.
  EXPECT_GT(s.pops->frames(), 0u);
  EXPECT_TRUE(s.pops->rendered());
  EXPECT_FALSE(s.click->rendered()) << "only the clip asked for";
}

// Every limit is checked per clip and named in the message, so one run reports all the clips that
// miss. Loudness may fall to 80% of the target but exceed it by only 5%, while the peak gets just
// 0.001 of slack above the ceiling.
TEST(SoundClips, OneShotsAreShortSoftEdgedAndEquallyLoud) {
  const pv::synth::LoudnessTarget target;
  for (const Rendered& r : oneShots()) {
    const std::string& name = r.clip->name();
    EXPECT_EQ(r.complaints, 0) << name << " logged a problem while rendering (samples not numbers?)";
    EXPECT_EQ(r.clip->channels(), 1) << name;
    EXPECT_EQ(r.clip->sampleRate(), 44100) << name;
    EXPECT_GT(r.clip->lengthSeconds(), 0.05) << name;
    EXPECT_LE(r.clip->lengthSeconds(), 3.0) << name;
    EXPECT_LE(pv::synth::peak(r.s), target.ceiling + 1e-3f) << name;
    // Equally loud: the loudest 50 ms of each sound sits at the target (a spiky sound may fall a
    // little short rather than be distorted up to it).
    const float loud = pv::synth::shortTermLoudness(r.s);
    EXPECT_GE(loud, 0.8f * target.loudness) << name;
    EXPECT_LE(loud, 1.05f * target.loudness) << name;
    // Playback starts from and returns to silence, so a first or last sample far from zero would
    // be heard as a jump. The limit is 1% of full scale.
    EXPECT_LT(std::abs(r.s.front()), 0.01f) << name << " starts with a click";
    EXPECT_LT(std::abs(r.s.back()), 0.01f) << name << " ends with a click";
  }
}

// Loops are held to a tighter loudness band than the one-shots, 5% either way. The silence check
// steps through whole windows of 22050 samples, so a shorter remainder at the end is not measured.
TEST(SoundClips, MusicLoopsAreLongEnoughAndSeamless) {
  const pv::synth::LoudnessTarget target;
  for (const Rendered& r : music()) {
    const std::string& name = r.clip->name();
    EXPECT_EQ(r.complaints, 0) << name;
    EXPECT_GE(r.clip->lengthSeconds(), 8.0) << name;
    EXPECT_LE(r.clip->lengthSeconds(), 16.0) << name;
    EXPECT_LE(pv::synth::peak(r.s), target.ceiling + 1e-3f) << name;
    EXPECT_NEAR(pv::synth::shortTermLoudness(r.s), target.loudness, 0.05f * target.loudness) << name;
    // Seamless: the jump from the last sample back to the first is no bigger than an ordinary step.
    double meanStep = 0.0;
    // Starts at 1 because each step needs a predecessor; n samples give n - 1 steps, which is the
    // divisor below.
    for (size_t i = 1; i < r.s.size(); ++i) meanStep += std::abs(r.s[i] - r.s[i - 1]);
    meanStep /= static_cast<double>(r.s.size() - 1);
    // The allowance scales with the tune itself: with a mean step of 0.01, the wrap from last to
    // first sample may be just under 0.03.
    EXPECT_LT(std::abs(r.s.front() - r.s.back()), 3.0 * meanStep) << name;
    // And it keeps playing: no stretch of silence anywhere in the loop.
    for (size_t at = 0; at + 22050 <= r.s.size(); at += 22050)
      EXPECT_GT(pv::synth::rms(std::span<const float>(r.s).subspan(at, 22050)), 0.02f) << name << " at " << at;
  }
  EXPECT_NE(music()[0].s.size(), music()[1].s.size()) << "two different tunes";
}

TEST(SoundClips, EverySoundIsDistinctFromEveryOther) {
  // Compared by fingerprint (spectrum shape, loudness over time, length). The combo notes are one
  // sound at eight pitches on purpose; ComboNotesRiseStepByStep tells them apart.
  std::vector<const Rendered*> all;
  // Pointers into the cached vectors are enough here, as the cache is not changed once both banks
  // are rendered.
  for (const Rendered& r : oneShots()) all.push_back(&r);
  for (const Rendered& r : music()) all.push_back(&r);
  std::vector<std::vector<float>> prints;
  for (const Rendered* r : all) prints.push_back(pvtest::fingerprint(r->s));
  // rfind with start position 0 can match only at the beginning, which makes it a prefix test.
  auto isCombo = [](const Rendered* r) { return r->clip->name().rfind("combo[", 0) == 0; };
  std::vector<std::pair<float, std::string>> pairs;
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      // Skips the 28 pairs among the eight combo notes; a combo note is still compared with every
      // other sound.
      if (isCombo(all[i]) && isCombo(all[j])) continue;
      const float d = pvtest::distance(prints[i], prints[j]);
      pairs.push_back({d, all[i]->clip->name() + " / " + all[j]->clip->name()});
      EXPECT_GT(d, 0.15f) << all[i]->clip->name() << " sounds like " << all[j]->clip->name();
    }
  }
  // Pairs order by their first member, so the smallest distances come first. The five closest are
  // printed even on success, to show how near the 0.15 limit the set is.
  std::sort(pairs.begin(), pairs.end());
  for (size_t k = 0; k < 5 && k < pairs.size(); ++k) std::printf("close pair: %s (%.3f)\n", pairs[k].second.c_str(), pairs[k].first);
}

TEST(SoundClips, ComboNotesRiseStepByStep) {
  const auto& combo = pv::soundClips().combo;
  // MIDI note numbers, one per combo step. The smallest gap is two semitones, a ratio of about
  // 1.122. Even with one note 2% sharp and the next 2% flat the ratio stays near 1.078, so the 5%
  // rise and the 2% tolerance below can both hold.
  const float scale[] = {72, 74, 76, 79, 81, 84, 86, 88};  // C5 D5 E5 G5 A5 C6 D6 E6
  float previous = 0.f;
  for (size_t i = 0; i < combo.size(); ++i) {
    // The measurement skips 1300 samples and reads 3000, so each combo clip must have at least
    // 4300 samples, about 0.1 s at 44100 Hz. The search range of 200 to 2000 Hz covers the scale,
    // which runs from about 523 to 1319 Hz.
    const auto s = pvtest::floatsOf(*combo[i]);
    // Measure the ringing body, after the pop's opening blip.
    const float hz = pvtest::autocorrelationHz(std::span<const float>(s).subspan(1300, 3000), 200.f, 2000.f);
    EXPECT_GT(hz, previous * 1.05f) << combo[i]->name() << " is not higher than the step before";
    EXPECT_NEAR(hz, pv::synth::midiHz(scale[i]), pv::synth::midiHz(scale[i]) * 0.02f) << combo[i]->name();
    previous = hz;
  }
}

TEST(SoundClips, PlaysAreTracedUnderTheirSlotNames) {
  pv::AudioSystem audio(pv::AudioSystem::Options{pv::AudioSystem::Backend::Headless});
  const auto& s = pv::soundClips();
  audio.play(s.combo[3]);
  audio.play(s.swish[1]);
  audio.play(pv::musicClips().levelTheme, 1.f, true, "Music");
  ASSERT_EQ(audio.recordedPlays().size(), 3u);
  EXPECT_EQ(audio.recordedPlays()[0].clip, "combo[3]");
  EXPECT_EQ(audio.recordedPlays()[1].clip, "swish[1]");
  EXPECT_EQ(audio.recordedPlays()[2].clip, "levelTheme");
  EXPECT_TRUE(audio.isPlaying(audio.recordedPlays()[0].id));
  // Time moves only by the amount passed in, so the test need not wait: 0.31 s carries the combo
  // clip just past its end.
  audio.update(0.31);
  EXPECT_FALSE(audio.isPlaying(audio.recordedPlays()[0].id)) << "a combo pop is over in 0.3 s";
}

TEST(SoundClips, AllClipsCanBeWrittenOutForListening) {
  // Set POPVALE_SOUND_DIR to keep the files, e.g. to listen to them or inspect them with sox.
  const char* keep = std::getenv("POPVALE_SOUND_DIR");
  // The process id in the default folder name keeps test runs going on at the same time out of
  // each other's files.
  const auto dir = keep ? std::filesystem::path(keep)
                        : std::filesystem::temp_directory_path() / ("pv_sounds_" + std::to_string(::getpid()));
  // One file is expected per clip across all three banks, so a clip that fails to write shows up
  // as a short count.
  const int expected = static_cast<int>(pv::allClips(pv::soundClips()).size() + pv::allClips(pv::musicClips()).size() +
                                        pv::allClips(pv::villageClips()).size());
  ASSERT_EQ(pv::writeAllClipsAsWav(dir.string()), expected);
  auto back = pv::AudioClip::loadFile((dir / "combo[3].wav").string());
  ASSERT_TRUE(back);
  const auto original = pv::soundClips().combo[3]->samples();
  // Equal sizes are required first, because the three-iterator std::equal below reads as many
  // samples from the loaded file as the original has.
  ASSERT_EQ(back->samples().size(), original.size());
  EXPECT_TRUE(std::equal(original.begin(), original.end(), back->samples().begin()));
  EXPECT_TRUE(std::filesystem::exists(dir / "music_mapTheme.wav"));
  EXPECT_TRUE(std::filesystem::exists(dir / "village_coins.wav")) << "the village coins do not overwrite the bank's";
  // Only the temporary folder is deleted; one named by the environment variable belongs to the
  // user and stays.
  if (!keep) std::filesystem::remove_all(dir);
}
