#include "engine/audio/audio_decode.h"

#include <SDL.h>

#include <cstring>

namespace pv {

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
  const double seconds = static_cast<double>(bytes / frameBytes) / rate;
  if (seconds > kMaxDecodedSeconds) {
    error = "longer than " + std::to_string(static_cast<int>(kMaxDecodedSeconds)) + " s";
    return false;
  }
  const int dstChannels = channels == 1 ? 1 : 2;
  SDL_AudioStream* stream =
      SDL_NewAudioStream(sdlFormat, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                         static_cast<Uint8>(dstChannels), 44100);
  if (!stream) {
    error = std::string("no conversion: ") + SDL_GetError();
    return false;
  }
  // Feed in pieces: SDL_AudioStreamPut takes an int length.
  constexpr size_t kPiece = size_t{1} << 20;
  bool ok = true;
  for (size_t at = 0; ok && at < bytes - bytes % frameBytes; at += kPiece) {
    size_t n = std::min(kPiece, bytes - bytes % frameBytes - at);
    ok = SDL_AudioStreamPut(stream, data + at, static_cast<int>(n)) == 0;
  }
  ok = ok && SDL_AudioStreamFlush(stream) == 0;
  if (!ok) {
    error = std::string("conversion failed: ") + SDL_GetError();
    SDL_FreeAudioStream(stream);
    return false;
  }
  int avail = SDL_AudioStreamAvailable(stream);
  out.channels = dstChannels;
  out.samples.assign(static_cast<size_t>(avail) / sizeof(int16_t), 0);
  int got = avail > 0 ? SDL_AudioStreamGet(stream, out.samples.data(), avail) : 0;
  SDL_FreeAudioStream(stream);
  if (got < 0) {
    error = "conversion failed";
    return false;
  }
  out.samples.resize(static_cast<size_t>(got) / sizeof(int16_t));
  out.samples.resize(out.samples.size() - out.samples.size() % static_cast<size_t>(dstChannels));
  return true;
}

bool decodeWav(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = "cannot read memory";
    return false;
  }
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) {
    error = std::string("not a readable WAV file (") + SDL_GetError() + ")";
    return false;
  }
  bool ok = convertToClipFormat(spec.format, spec.channels, spec.freq, buf, len, out, error);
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
