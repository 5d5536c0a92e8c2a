/*
 * Brings raw samples, floats, encoded bytes and generators to one immutable 16-bit form. Decoded
 * and float input goes through fromSamples(), which checks the channel count, while a generator is
 * stored and run by render() on the first samples() call. Readers reach the data through
 * samples(), so even asking for a length can trigger rendering. Once rendered, samples_ is not
 * written again, so spans into it last as long as the clip.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_decode.h"
#include "engine/core/log.h"

namespace pv {

int16_t toPcm16(float v) {
  // Must come first: a NaN passes both comparisons below and has no valid integer conversion.
  if (!std::isfinite(v)) return 0;
  // 1.0 gives 32767 and -1.0 gives -32767; only input below -1.0 can reach -32768.
  float s = v * 32767.f;
  if (s > 32767.f) s = 32767.f;
  if (s < -32768.f) s = -32768.f;
  return static_cast<int16_t>(std::lrint(s));
}

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples, Generator gen)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)), gen_(std::move(gen)) {
  // A partial frame would make every backend read past the end of the last frame.
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
  // Without a generator the samples are already final, so rendered() is true from the start.
  if (!gen_) rendered_flag_.store(true, std::memory_order_release);
}

ClipPtr AudioClip::fromSamples(std::string name, std::vector<int16_t> samples, int channels) {
  if (channels != 1 && channels != 2) {
    log::warn("Audio clip \"{}\": {} channels are not supported", name, channels);
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  return ClipPtr(new AudioClip(std::move(name), channels, std::move(samples), nullptr));
}

ClipPtr AudioClip::fromFloats(std::string name, std::span<const float> samples, int channels) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) pcm[i] = toPcm16(samples[i]);
  return fromSamples(std::move(name), std::move(pcm), channels);
}

ClipPtr AudioClip::fromGenerator(std::string name, Generator gen, int channels) {
  if (channels != 1 && channels != 2) {
    log::warn("Audio clip \"{}\": {} channels are not supported", name, channels);
    return nullptr;
  }
  if (!gen) return fromSamples(std::move(name), {}, channels);
  return ClipPtr(new AudioClip(std::move(name), channels, {}, std::move(gen)));
}

void AudioClip::render() const {
  // Concurrent callers block here until the first has finished, so none sees samples_ half
  // written.
  std::call_once(rendered_, [this] {
    if (!gen_) return;
    // Moving the generator into a local frees whatever it captured once rendering ends.
    Generator gen = std::move(gen_);
    gen_ = nullptr;
    std::vector<float> out;
    try {
      // An exception leaving the lambda would keep the once_flag unset, and the next call would
      // run it again with gen_ already empty.
      out = gen();
    } catch (const std::exception& e) {
      log::error("Audio clip \"{}\" could not be rendered: {}", name_, e.what());
      out.clear();
    }
    // Drops a partial last frame: 5 floats in stereo give 4 samples.
    std::vector<int16_t> pcm(out.size() - out.size() % static_cast<size_t>(channels_));
    size_t bad = 0;
    for (size_t i = 0; i < pcm.size(); ++i) {
      if (!std::isfinite(out[i])) ++bad;
      pcm[i] = toPcm16(out[i]);
    }
    if (bad) log::warn("Audio clip \"{}\": {} samples were not finite numbers", name_, bad);
    samples_ = std::move(pcm);
    rendered_flag_.store(true, std::memory_order_release);
  });
}

std::span<const int16_t> AudioClip::samples() const {
  render();
  return samples_;
}

float AudioClip::sampleAt(size_t frame, int channel) const {
  auto s = samples();
  size_t i = frame * static_cast<size_t>(channels_) + static_cast<size_t>(channel);
  if (channel < 0 || channel >= channels_ || i >= s.size()) return 0.f;
  // Dividing by 32768 keeps the result below 1: 32767 gives about 0.99997.
  return static_cast<float>(s[i]) / 32768.f;
}

ClipPtr AudioClip::loadMemory(std::span<const uint8_t> bytes, std::string name) {
  std::string error;
  DecodedAudio d;
  if (!decodeAudio(bytes, d, error)) {
    log::warn("Audio clip \"{}\" could not be read: {}", name, error);
    return nullptr;
  }
  return fromSamples(std::move(name), std::move(d.samples), d.channels);
}

ClipPtr AudioClip::loadFile(const std::string& path, std::string name) {
  // "sounds/pop.wav" gives the name "pop".
  if (name.empty()) name = std::filesystem::path(path).stem().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::warn("Audio file \"{}\" could not be opened", path);
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  DecodedAudio d;
  if (!decodeAudio(bytes, d, error)) {
    log::warn("Audio file \"{}\" could not be read: {}", path, error);
    return nullptr;
  }
  return fromSamples(std::move(name), std::move(d.samples), d.channels);
}

}  // namespace pv
