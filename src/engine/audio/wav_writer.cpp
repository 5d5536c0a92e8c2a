/*
 * Turns a clip into WAV bytes in memory, then puts them on disk. The header and samples go through
 * small helpers that write the lowest byte first, whatever the machine's own byte order. The
 * target path is replaced only after the temporary file has been written and closed without error.
 */
#include "engine/audio/wav_writer.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"

namespace pv {
namespace {

void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// Byte by byte: a range insert into the reserved buffer trips a false overflow warning in GCC 12.
void putTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> encodeWav(const AudioClip& clip) {
  auto samples = clip.samples();
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  const uint16_t channels = static_cast<uint16_t>(clip.channels());
  std::vector<uint8_t> b;
  b.reserve(44 + dataBytes);
  putTag(b, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes - 8 = 36, plus the
  // samples.
  put32(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, channels);
  put32(b, AudioClip::kSampleRate);
  put32(b, AudioClip::kSampleRate * channels * 2);
  put16(b, static_cast<uint16_t>(channels * 2));
  put16(b, 16);
  putTag(b, "data");
  put32(b, dataBytes);
  for (int16_t s : samples) put16(b, static_cast<uint16_t>(s));  // WAV is little-endian
  return b;
}

bool writeWav(const AudioClip& clip, const std::string& path) {
  std::vector<uint8_t> bytes = encodeWav(clip);
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Flush and close are called before ok is tested, so the file is closed even after a failed
  // write, and an error from either blocks the rename.
  if (f) ok = (std::fflush(f) == 0) && ok;
  if (f) ok = (std::fclose(f) == 0) && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    log::warn("Could not write \"{}\"", path);
    return false;
  }
  return true;
}

}  // namespace pv
