// Decoding of sound files into the clip format (16-bit, 44100 Hz, one or two channels). Used by
// AudioClip::loadFile/loadMemory; callers outside the audio layer should use those.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pv {

struct DecodedAudio {
  int channels = 1;              // 1 or 2
  std::vector<int16_t> samples;  // interleaved, 44100 Hz
};

/// Longest sound a file may decode to; longer files are refused rather than filling memory.
inline constexpr double kMaxDecodedSeconds = 600.0;

/// Recognises WAV ("RIFF"/"WAVE") and Ogg ("OggS") by their header. On failure returns false and
/// sets `error` to a short reason.
bool decodeAudio(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error);

/// Interleaved samples of any SDL format, channel count and rate to the clip format.
bool convertToClipFormat(uint16_t sdlFormat, int channels, int rate, const uint8_t* data, size_t bytes,
                         DecodedAudio& out, std::string& error);

bool decodeWav(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error);
/// Uses the system's libvorbisfile, loaded at run time (SDL_mixer depends on it already).
bool decodeOggVorbis(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error);

}  // namespace pv
