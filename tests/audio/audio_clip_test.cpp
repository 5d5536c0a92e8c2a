/*
 * Checks audio clips from creation to disk: building them from 16-bit samples, floats or a
 * generator, decoding WAV and Ogg bytes, and writing WAV files back out. Good input is judged by
 * exact samples or, where resampling or lossy coding is involved, by measured length, loudness and
 * pitch. Bad input must give a null or empty clip plus a log message that the test can find by the
 * clip's name. Since the messages appear while a clip is loaded or first used, each capture is set
 * up before that step.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include "audio/log_capture.h"
#include "audio/signal_analysis.h"
#include "engine/audio/wav_writer.h"

using pv::AudioClip;
using pv::ClipPtr;

namespace {

// A WAV file of any PCM/float layout, built by hand so the reader meets formats we never write.
std::vector<uint8_t> wavBytes(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                              const std::vector<uint8_t>& data) {
  std::vector<uint8_t> b;
  // Appends the low n bytes of v, lowest byte first, as WAV requires: put(44100, 4) writes 44 AC
  // 00 00.
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  tag("RIFF");
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of
  // the data chunk's header make 36, plus the samples.
  put(36 + static_cast<uint32_t>(data.size()), 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(format, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * bits / 8, 4);
  put(channels * bits / 8, 2);
  put(bits, 2);
  tag("data");
  put(static_cast<uint32_t>(data.size()), 4);
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// The process id keeps test programs running side by side out of each other's files. Leftovers
// under the same name are wiped first, and the caller removes the directory when done.
std::filesystem::path tempDir(const std::string& name) {
  auto d = std::filesystem::temp_directory_path() / ("pv_audio_test_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}

}  // namespace

TEST(AudioClip, MadeFromSamples) {
  auto mono = AudioClip::fromSamples("m", std::vector<int16_t>(44100, 5));
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->name(), "m");
  EXPECT_EQ(mono->frames(), 44100u);
  EXPECT_DOUBLE_EQ(mono->lengthSeconds(), 1.0);
  EXPECT_TRUE(mono->rendered());

  auto stereo = AudioClip::fromSamples("s", {1, 2, 3, 4, 5}, 2);  // the odd sample is dropped
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->frames(), 2u);
  EXPECT_EQ(stereo->samples().size(), 4u);
  // Samples are interleaved, so frame 1, channel 1 is index 1 * 2 + 1 = 3, which holds the value
  // 4.
  EXPECT_FLOAT_EQ(stereo->sampleAt(1, 1), 4.f / 32768.f);
  EXPECT_EQ(stereo->sampleAt(2, 0), 0.f) << "past the end reads silence";
  EXPECT_EQ(stereo->sampleAt(0, 2), 0.f) << "no third channel";

  pvtest::LogCapture logs;
  EXPECT_EQ(AudioClip::fromSamples("x", {1, 2, 3}, 3), nullptr);
  EXPECT_EQ(AudioClip::fromSamples("x", {1}, 0), nullptr);
  EXPECT_EQ(logs.count(pv::log::Level::Warn, "channels"), 2);
}

TEST(AudioClip, FloatsAreClippedAndNonNumbersSilenced) {
  const float inf = std::numeric_limits<float>::infinity();
  const float in[] = {0.f, 0.5f, -0.5f, 1.f, -1.f, 3.f, -3.f, std::nanf(""), inf, -inf};
  // These values fit scaling by 32767 and then clamping to the 16-bit range: -1 gives -32767,
  // while -3 overshoots and stops at -32768. Infinities become silence like NaN, not full scale.
  const int16_t want[] = {0, 16384, -16384, 32767, -32767, 32767, -32768, 0, 0, 0};
  auto c = AudioClip::fromFloats("f", in);
  ASSERT_TRUE(c);
  for (size_t i = 0; i < std::size(in); ++i) EXPECT_EQ(c->samples()[i], want[i]) << "input " << in[i];
}

TEST(AudioClip, AGeneratorRunsOnceOnFirstUseEvenFromManyThreads) {
  std::atomic<int> runs{0};
  auto c = AudioClip::fromGenerator("g", [&] {
    ++runs;
    return std::vector<float>(4410, 0.25f);
  });
  EXPECT_EQ(runs.load(), 0) << "making the clip renders nothing";
  EXPECT_FALSE(c->rendered());
  EXPECT_EQ(c->name(), "g");
  std::vector<std::thread> threads;
  // Each of the four threads adds the frame count it saw, so a thread that got in before rendering
  // had finished would make the total fall short of 4 * 4410 = 17640.
  std::atomic<size_t> frames{0};
  for (int i = 0; i < 4; ++i) threads.emplace_back([&] { frames += c->frames(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(runs.load(), 1);
  EXPECT_EQ(frames.load(), 4u * 4410u);
  EXPECT_TRUE(c->rendered());
  EXPECT_NEAR(c->lengthSeconds(), 0.1, 1e-9);
}

TEST(AudioClip, AFailingGeneratorLeavesAnEmptyClipAndSaysWhy) {
  pvtest::LogCapture logs;
  auto thrower = AudioClip::fromGenerator("broken", []() -> std::vector<float> { throw std::runtime_error("boom"); });
  // Asking whether the clip is empty makes the generator run. The exception must stay inside the
  // clip and show up only as the logged error.
  EXPECT_TRUE(thrower->empty());
  EXPECT_EQ(logs.count(pv::log::Level::Error, "broken"), 1);
  auto nan = AudioClip::fromGenerator("nan", [] { return std::vector<float>{0.1f, std::nanf(""), 0.1f}; });
  // Reading a sample triggers the rendering, so this has to come before the warning is counted.
  // One bad value is zeroed and the clip is kept.
  EXPECT_EQ(nan->samples()[1], 0);
  EXPECT_EQ(logs.count(pv::log::Level::Warn, "nan"), 1);
}

TEST(AudioClip, WavRoundTripIsExact) {
  std::vector<int16_t> s;
  // The ramp runs from -32768 to 999 * 65 - 32768 = 32167, so both signs and the lowest value are
  // covered. Its even length means the stereo pass drops no sample.
  for (int i = 0; i < 1000; ++i) s.push_back(static_cast<int16_t>(i * 65 - 32768));
  for (int channels : {1, 2}) {
    auto c = AudioClip::fromSamples("r", s, channels);
    auto bytes = pv::encodeWav(*c);
    auto back = AudioClip::loadMemory(bytes, "back");
    ASSERT_TRUE(back) << channels;
    EXPECT_EQ(back->channels(), channels);
    ASSERT_EQ(back->samples().size(), s.size());
    EXPECT_TRUE(std::equal(s.begin(), s.end(), back->samples().begin()));
  }
}

TEST(AudioClip, WavFilesOfOtherLayoutsAreConverted) {
  struct Case {
    const char* what;
    uint16_t format, channels, bits;
    uint32_t rate;
    int wantChannels;
  };
  const Case cases[] = {
      {"8-bit unsigned mono 22050 Hz", 1, 1, 8, 22050, 1},
      {"16-bit stereo 48000 Hz", 1, 2, 16, 48000, 2},
      {"32-bit float mono 44100 Hz", 3, 1, 32, 44100, 1},
      {"16-bit four channels 44100 Hz", 1, 4, 16, 44100, 2},
  };
  for (const Case& c : cases) {
    // 0.25 s of a 441 Hz square wave at half scale in every channel.
    const uint32_t frames = c.rate / 4;
    std::vector<uint8_t> data;
    for (uint32_t f = 0; f < frames; ++f) {
      // Counts half periods in whole numbers and is high on the even ones. At 44100 Hz the level
      // flips every 44100 / 882 = 50 frames, which is 441 Hz.
      const bool high = (f * 441 * 2 / c.rate) % 2 == 0;
      for (int ch = 0; ch < c.channels; ++ch) {
        if (c.bits == 8) {
          // 8-bit WAV samples are unsigned with silence at 128, so 192 and 64 are 64 steps either
          // side, or plus and minus a half.
          data.push_back(high ? 192 : 64);
        } else if (c.bits == 16) {
          const int16_t v = high ? 16384 : -16384;
          data.push_back(static_cast<uint8_t>(v));
          data.push_back(static_cast<uint8_t>(v >> 8));
        } else {
          const float v = high ? 0.5f : -0.5f;
          uint8_t raw[4];
          // Copies the float's bits as they lie in memory, which matches the file's byte order on
          // a little-endian machine.
          std::memcpy(raw, &v, 4);
          data.insert(data.end(), raw, raw + 4);
        }
      }
    }
    auto clip = AudioClip::loadMemory(wavBytes(c.format, c.channels, c.rate, c.bits, data), c.what);
    ASSERT_TRUE(clip) << c.what;
    EXPECT_EQ(clip->channels(), c.wantChannels) << c.what;
    EXPECT_NEAR(clip->lengthSeconds(), 0.25, 0.003) << c.what;
    auto left = pvtest::floatsOf(*clip, 0);
    // A square wave's RMS equals its height, hence 0.5. A quarter second is about 11025 frames at
    // 44100 Hz, so the window from 1000 to 9000 stays clear of both ends.
    EXPECT_NEAR(pv::synth::rms(std::span(left).subspan(1000, 8000)), 0.5f, 0.08f) << c.what;
    EXPECT_NEAR(pvtest::zeroCrossingHz(left), 441.f, 5.f) << c.what;
  }
}

TEST(AudioClip, BadBytesGiveNullAndAWarningNeverACrash) {
  std::vector<uint8_t> good = pv::encodeWav(*AudioClip::fromSamples("g", std::vector<int16_t>(100, 7)));
  std::vector<uint8_t> badFmt = good;
  // In this 44-byte header the encoding sits at bytes 20-21 and the channel count at 22-23. The
  // clip is mono, so clearing byte 22 alone makes the count zero.
  badFmt[20] = 0x55;  // an unknown encoding
  std::vector<uint8_t> zeroChannels = good;
  zeroChannels[22] = 0;
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"empty", {}},
      {"riff only", {'R', 'I', 'F', 'F'}},
      {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
      {"unknown encoding", badFmt},
      {"no channels", zeroChannels},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
      {"ogg magic then garbage", {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
  };
  for (const auto& [what, bytes] : cases) {
    // A new capture for each case keeps one case's warning from being counted for the next.
    pvtest::LogCapture logs;
    EXPECT_EQ(AudioClip::loadMemory(bytes, what), nullptr) << what;
    EXPECT_EQ(logs.count(pv::log::Level::Warn, what), 1) << what;
  }
}

TEST(AudioClip, TruncatedWavDataIsNeverReadPastTheEnd) {
  const std::vector<uint8_t> good = pv::encodeWav(*AudioClip::fromSamples("g", std::vector<int16_t>(1000, 7)));
  ASSERT_EQ(good.size(), 44u + 2000u);
  // Half the samples and half a sample are gone; the header still claims all of them.
  const std::vector<uint8_t> cut(good.begin(), good.begin() + 44 + 999);
  auto clip = AudioClip::loadMemory(cut, "cut");
  if (clip) {
    // 999 bytes hold 499 whole samples and the low byte of another. Filled up with a zero high
    // byte that one still reads 7, so 500 is the most that can be right. Refusing the file is
    // accepted too.
    EXPECT_LE(clip->frames(), 500u);
    for (int16_t s : clip->samples()) EXPECT_EQ(s, 7);
  }
}

TEST(AudioClip, OggVorbisIsDecodedAndResampled) {
  // The sound file is looked up beside this source file, so the path the compiler recorded must
  // still be valid when the test runs.
  const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / "tone_440_660.ogg";
  auto clip = AudioClip::loadFile(path.string());
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "tone_440_660");
  EXPECT_EQ(clip->channels(), 2);
  // Without resampling, 24000 source frames would last 0.544 s at 44100 Hz, and the 440 Hz tone
  // would measure about 404 Hz.
  EXPECT_NEAR(clip->lengthSeconds(), 0.5, 0.01) << "48000 Hz source, 44100 Hz clip";
  auto left = pvtest::floatsOf(*clip, 0), right = pvtest::floatsOf(*clip, 1);
  // The two channels carry different tones, so swapped or mixed channels would be noticed. The
  // window skips the start and end of about 22050 frames.
  EXPECT_NEAR(pvtest::zeroCrossingHz(std::span(left).subspan(2000, 15000)), 440.f, 3.f);
  EXPECT_NEAR(pvtest::zeroCrossingHz(std::span(right).subspan(2000, 15000)), 660.f, 3.f);
  EXPECT_NEAR(pv::synth::peak(left), 0.5f, 0.05f) << "the file was made at -6 dB";
}

TEST(AudioClip, DamagedOggNeverCrashesOrInventsSound) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / "tone_440_660.ogg";
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator stop the line from being parsed as a function
  // declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Guards the arithmetic below: with an unreadable or tiny file, taking 1500 from the size would
  // wrap round and the iterators would leave the buffer.
  ASSERT_GT(bytes.size(), 2000u);
  // Without its header pages the stream is refused outright.
  for (size_t keep : {60u, 100u}) {
    pvtest::LogCapture logs;
    EXPECT_EQ(AudioClip::loadMemory(std::vector<uint8_t>(bytes.begin(), bytes.begin() + keep), "cut ogg"), nullptr);
    EXPECT_EQ(logs.count(pv::log::Level::Warn, "cut ogg"), 1);
  }
  // Cut or scrambled in the audio (the last 2 KB of the file; before them are the headers):
  // refused, or a clip no longer than the original.
  std::vector<uint8_t> scrambled = bytes;
  // XOR with a non-zero constant is certain to change each of the 100 bytes, whatever they held.
  for (size_t i = scrambled.size() - 1500; i < scrambled.size() - 1400; ++i) scrambled[i] ^= 0x5A;
  for (const auto& damaged : {std::vector<uint8_t>(bytes.begin(), bytes.end() - 500), scrambled}) {
    auto clip = AudioClip::loadMemory(damaged, "damaged ogg");
    if (clip) {
      EXPECT_LE(clip->lengthSeconds(), 0.5 + 1e-3);
    }
  }
}

TEST(AudioClip, FilesAreWrittenWholeAndReadBack) {
  const auto dir = tempDir("files");
  auto clip = AudioClip::fromSamples("saved", {100, -100, 200, -200});
  const auto path = (dir / "saved.wav").string();
  ASSERT_TRUE(pv::writeWav(*clip, path));
  // The temporary name must be gone once the write has succeeded, leaving just the finished file.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  auto back = AudioClip::loadFile(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name(), "saved");
  EXPECT_EQ(std::vector<int16_t>(back->samples().begin(), back->samples().end()),
            (std::vector<int16_t>{100, -100, 200, -200}));

  pvtest::LogCapture logs;
  // The parent directories do not exist, and the writer is expected to fail rather than create
  // them.
  EXPECT_FALSE(pv::writeWav(*clip, (dir / "no" / "such" / "dir.wav").string()));
  EXPECT_EQ(AudioClip::loadFile((dir / "missing.wav").string()), nullptr);
  EXPECT_EQ(logs.count(pv::log::Level::Warn, "missing.wav"), 1);
  std::filesystem::remove_all(dir);
}
