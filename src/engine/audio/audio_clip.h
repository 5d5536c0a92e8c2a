// AudioClip: a named, immutable piece of sound, held as 16-bit PCM at 44100 Hz, mono or stereo
// (stereo frames are interleaved left, right).
//
// Clips are shared: everything that plays or stores one holds a `ClipPtr`. A clip can be made from
// samples at once, decoded from a WAV or Ogg Vorbis file, or made from a generator that renders its
// samples the first time anyone asks for them (length, samples). Rendering happens once, is
// thread-safe, and keeps start-up fast for the many synthesized sounds that a run may never play.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace pv {

class AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  /// Renders the clip's samples: interleaved floats in [-1, 1] (outside values are clipped).
  using Generator = std::function<std::vector<float>()>;

  /// `channels` must be 1 or 2; anything else gives nullptr. A trailing partial frame is dropped.
  static ClipPtr fromSamples(std::string name, std::vector<int16_t> samples, int channels = 1);
  static ClipPtr fromFloats(std::string name, std::span<const float> samples, int channels = 1);
  /// The generator runs on first use of `samples()`, `frames()` or `lengthSeconds()`. A generator
  /// that throws leaves an empty clip and logs an error; samples that are not numbers become
  /// silence, with a warning.
  static ClipPtr fromGenerator(std::string name, Generator gen, int channels = 1);

  /// WAV (PCM 8/16/24/32-bit, float, ADPCM) or Ogg Vorbis, any rate, converted to 44100 Hz; more
  /// than two channels are mixed down to stereo. `name` defaults to the file's stem. On failure logs
  /// a warning naming the file and returns nullptr.
  static ClipPtr loadFile(const std::string& path, std::string name = {});
  /// Same as loadFile for bytes already in memory (the format is recognised from its header).
  static ClipPtr loadMemory(std::span<const uint8_t> bytes, std::string name);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return kSampleRate; }
  /// Interleaved samples; the storage never moves once rendered (backends play it in place).
  std::span<const int16_t> samples() const;
  /// Number of frames (one sample per channel).
  size_t frames() const { return samples().size() / static_cast<size_t>(channels_); }
  double lengthSeconds() const { return static_cast<double>(frames()) / kSampleRate; }
  bool empty() const { return frames() == 0; }
  /// Sample of `channel` at `frame` as a float in [-1, 1).
  float sampleAt(size_t frame, int channel = 0) const;
  /// False while a generator clip has not rendered yet (nothing else renders it).
  bool rendered() const { return rendered_flag_.load(std::memory_order_acquire); }

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

 private:
  AudioClip(std::string name, int channels, std::vector<int16_t> samples, Generator gen);
  void render() const;

  std::string name_;
  int channels_ = 1;
  mutable std::once_flag rendered_;
  mutable std::atomic<bool> rendered_flag_{false};
  mutable std::vector<int16_t> samples_;
  mutable Generator gen_;
};

/// Float to 16-bit with clipping; NaN and infinities become silence.
int16_t toPcm16(float v);

}  // namespace pv
