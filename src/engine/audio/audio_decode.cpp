#include "engine/audio/audio_decode.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/audio_clip.h"

namespace pv {

namespace {

// Pushes `bytes` (then `padBytes` of zeros) through a stream and returns everything it gives back.
bool runStream(SDL_AudioStream* stream, const uint8_t* data, size_t bytes, size_t padBytes,
               std::vector<uint8_t>& out) {
  // SDL_AudioStreamPut takes an int length: feed in pieces.
  constexpr size_t kPiece = size_t{1} << 20;
  bool ok = true;
  for (size_t at = 0; ok && at < bytes; at += kPiece)
    ok = SDL_AudioStreamPut(stream, data + at, static_cast<int>(std::min(kPiece, bytes - at))) == 0;
  if (ok && padBytes > 0) {
    std::vector<uint8_t> zeros(padBytes, 0);
    ok = SDL_AudioStreamPut(stream, zeros.data(), static_cast<int>(zeros.size())) == 0;
  }
  ok = ok && SDL_AudioStreamFlush(stream) == 0;
  if (!ok) return false;
  out.resize(static_cast<size_t>(std::max(0, SDL_AudioStreamAvailable(stream))));
  const int got = out.empty() ? 0 : SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
  if (got < 0) return false;
  out.resize(static_cast<size_t>(got));
  return true;
}

}  // namespace

bool convertToClipFormat(uint16_t sdlFormat, int channels, int rate, const uint8_t* data, size_t bytes,
                         DecodedAudio& out, std::string& error) {
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
    error = "unsupported layout (" + std::to_string(channels) + " channels, " + std::to_string(rate) +
            " Hz)";
    return false;
  }
  const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(sdlFormat) / 8) * channels;
  if (frameBytes == 0) {
    error = "unsupported sample format";
    return false;
  }
  const size_t frames = bytes / frameBytes;
  if (static_cast<double>(frames) / rate > kMaxDecodedSeconds) {
    error = "longer than " + std::to_string(static_cast<int>(kMaxDecodedSeconds)) + " s";
    return false;
  }
  const int dstChannels = channels == 1 ? 1 : 2;
  const auto ch = static_cast<Uint8>(dstChannels);
  std::vector<uint8_t> pcm;
  bool ok = false;
  if (rate == AudioClip::kSampleRate) {
    // No resampling: one exact step (16-bit input passes through unchanged).
    SDL_AudioStream* direct = SDL_NewAudioStream(sdlFormat, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, ch, rate);
    ok = direct && runStream(direct, data, frames * frameBytes, 0, pcm);
    if (direct) SDL_FreeAudioStream(direct);
  } else {
    // Two steps: to float at the source rate, then to the clip's rate. SDL 2's stream keeps the
    // resampler's last few hundred frames back even after a flush when the data came in large
    // pieces; feeding silence after the sound (silence is 0.0 only in float) and trimming to the
    // exact length gets the whole sound out.
    SDL_AudioStream* toFloat = SDL_NewAudioStream(sdlFormat, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, ch, rate);
    SDL_AudioStream* toClip = SDL_NewAudioStream(AUDIO_F32SYS, ch, rate, AUDIO_S16SYS, ch, AudioClip::kSampleRate);
    std::vector<uint8_t> floats;
    const size_t pad = static_cast<size_t>(rate / 10) * sizeof(float) * ch;
    ok = toFloat && toClip && runStream(toFloat, data, frames * frameBytes, 0, floats) &&
         runStream(toClip, floats.data(), floats.size(), pad, pcm);
    if (toFloat) SDL_FreeAudioStream(toFloat);
    if (toClip) SDL_FreeAudioStream(toClip);
  }
  if (!ok) {
    error = std::string("conversion failed: ") + SDL_GetError();
    return false;
  }
  const size_t wantFrames = static_cast<size_t>(
      (static_cast<uint64_t>(frames) * AudioClip::kSampleRate + static_cast<uint64_t>(rate) / 2) / rate);
  out.channels = dstChannels;
  out.samples.resize(wantFrames * ch, 0);
  std::memcpy(out.samples.data(), pcm.data(), std::min(pcm.size(), out.samples.size() * sizeof(int16_t)));
  return true;
}

bool decodeWav(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = "cannot read memory";
    return false;
  }
  SDL_AudioSpec fmt;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &fmt, &buf, &len)) {
    error = std::string("not a readable WAV file (") + SDL_GetError() + ")";
    return false;
  }
  bool ok = convertToClipFormat(fmt.format, fmt.channels, fmt.freq, buf, len, out, error);
  SDL_FreeWAV(buf);
  return ok;
}

bool decodeAudio(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error) {
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    error = "file too large";
    return false;
  }
  auto starts = [&](const char* magic, size_t at = 0) {
    size_t n = std::strlen(magic);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
  };
  if (starts("RIFF") && starts("WAVE", 8)) return decodeWav(bytes, out, error);
  if (starts("OggS")) return decodeOggVorbis(bytes, out, error);
  error = "unknown format (expected WAV or Ogg Vorbis)";
  return false;
}

}  // namespace pv
