// Writing a clip as a 16-bit PCM WAV file, for listening to generated sounds outside the game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace pv {

/// The complete file contents (44-byte header plus the clip's samples).
std::vector<uint8_t> encodeWav(const AudioClip& clip);

/// Writes through a temporary file renamed over `path`, so a crash never leaves half a file.
/// Returns false (and logs a warning) when the file cannot be written.
bool writeWav(const AudioClip& clip, const std::string& path);

}  // namespace pv
