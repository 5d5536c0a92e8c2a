// Ogg Vorbis through the system's libvorbisfile, loaded at run time. SDL_mixer already depends on
// that library, so every machine that can play sound has it; loading it ourselves keeps the build
// free of another link dependency and lets us decode without an open audio device (which
// Mix_LoadWAV requires).
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/audio/audio_decode.h"

namespace pv {
namespace {

struct VorbisApi {
  int (*open)(void*, OggVorbis_File*, const char*, long, ov_callbacks) = nullptr;
  vorbis_info* (*info)(OggVorbis_File*, int) = nullptr;
  long (*readFloat)(OggVorbis_File*, float***, int, int*) = nullptr;
  int (*clear)(OggVorbis_File*) = nullptr;
  bool ok = false;
};

const VorbisApi& vorbis() {
  static VorbisApi api;
  static std::once_flag once;
  std::call_once(once, [] {
    void* lib = nullptr;
    for (const char* name : {"libvorbisfile.so.3", "libvorbisfile.so", "libvorbisfile-3.dll",
                             "libvorbisfile.3.dylib"}) {
      if ((lib = SDL_LoadObject(name))) break;
    }
    if (!lib) return;  // kept loaded for the process: decoded clips may be made at any time
    api.open = reinterpret_cast<decltype(api.open)>(SDL_LoadFunction(lib, "ov_open_callbacks"));
    api.info = reinterpret_cast<decltype(api.info)>(SDL_LoadFunction(lib, "ov_info"));
    api.readFloat = reinterpret_cast<decltype(api.readFloat)>(SDL_LoadFunction(lib, "ov_read_float"));
    api.clear = reinterpret_cast<decltype(api.clear)>(SDL_LoadFunction(lib, "ov_clear"));
    api.ok = api.open && api.info && api.readFloat && api.clear;
  });
  return api;
}

struct MemoryFile {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

size_t readMem(void* ptr, size_t size, size_t nmemb, void* src) {
  auto* f = static_cast<MemoryFile*>(src);
  if (size == 0) return 0;
  size_t n = std::min(nmemb, (f->bytes.size() - f->pos) / size);
  std::memcpy(ptr, f->bytes.data() + f->pos, n * size);
  f->pos += n * size;
  return n;
}

}  // namespace

bool decodeOggVorbis(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error) {
  const VorbisApi& api = vorbis();
  if (!api.ok) {
    error = "Ogg Vorbis decoding is not available (libvorbisfile not found)";
    return false;
  }
  MemoryFile file{bytes, 0};
  OggVorbis_File vf;
  // Opened as a stream without seeking: a seekable open first scans to the end for the length, and
  // refuses a file cut short that still holds most of its sound.
  ov_callbacks cb{readMem, nullptr, nullptr, nullptr};
  if (api.open(&file, &vf, nullptr, 0, cb) != 0) {
    error = "not a readable Ogg Vorbis stream";
    return false;
  }
  vorbis_info* vi = api.info(&vf, -1);
  if (!vi || vi->channels < 1 || vi->rate < 1000) {
    api.clear(&vf);
    error = "bad Ogg Vorbis header";
    return false;
  }
  const int channels = vi->channels;
  const long rate = vi->rate;
  const size_t maxFrames = static_cast<size_t>(kMaxDecodedSeconds * static_cast<double>(rate));
  std::vector<float> pcm;
  int section = 0;
  bool failed = false;
  for (;;) {
    float** chans = nullptr;
    long n = api.readFloat(&vf, &chans, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      failed = true;  // a damaged page: keep nothing rather than a clip with a gap
      break;
    }
    vorbis_info* now = api.info(&vf, -1);
    if (!now || now->channels != channels || now->rate != rate) {
      api.clear(&vf);
      error = "chained Ogg streams with different layouts are not supported";
      return false;
    }
    if (pcm.size() / channels + static_cast<size_t>(n) > maxFrames) {
      api.clear(&vf);
      error = "longer than " + std::to_string(static_cast<int>(kMaxDecodedSeconds)) + " s";
      return false;
    }
    size_t at = pcm.size();
    pcm.resize(at + static_cast<size_t>(n) * channels);
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) pcm[at + i * channels + c] = chans[c][i];
  }
  api.clear(&vf);
  if (failed || pcm.empty()) {
    error = failed ? "damaged Ogg Vorbis data" : "no sound in the Ogg Vorbis stream";
    return false;
  }
  return convertToClipFormat(AUDIO_F32SYS, channels, static_cast<int>(rate),
                             reinterpret_cast<const uint8_t*>(pcm.data()), pcm.size() * sizeof(float),
                             out, error);
}

}  // namespace pv
