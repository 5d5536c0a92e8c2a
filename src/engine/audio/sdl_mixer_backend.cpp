// The device backend. Each play is a Mix_Chunk on one mixing channel; loops repeat the chunk, which
// SDL_mixer does sample-exactly, so music loops are seamless. The device mixes in mono: the game's
// sounds carry no panning, and a mono clip can then be played straight from its own samples.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace pv {
namespace {

constexpr int kDeviceChannels = 1;
constexpr int kMaxMixChannels = 128;

// SDL_mixer has one device per process; a second AudioSystem must not share its channels.
bool g_deviceTaken = false;

class SdlMixerBackend final : public AudioBackend {
 public:
  explicit SdlMixerBackend(int channels) {
    g_deviceTaken = true;
    mixChannels_ = Mix_AllocateChannels(std::clamp(channels, 1, kMaxMixChannels));
    owner_.assign(static_cast<size_t>(mixChannels_), 0);
  }

  ~SdlMixerBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [ptr, e] : chunks_) Mix_FreeChunk(e.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceTaken = false;
  }

  const char* name() const override { return "sdl_mixer"; }
  bool isDevice() const override { return true; }

  bool start(Voice& v, float gain) override {
    Mix_Chunk* chunk = chunkFor(v.clip);
    if (!chunk) return false;
    int ch = freeChannel();
    if (ch < 0 && mixChannels_ < kMaxMixChannels) {
      // Every channel busy: grow rather than drop the sound.
      mixChannels_ = Mix_AllocateChannels(std::min(mixChannels_ * 2, kMaxMixChannels));
      owner_.resize(static_cast<size_t>(mixChannels_), 0);
      ch = freeChannel();
    }
    if (ch < 0) {
      log::debug("No free mixing channel for \"{}\"", v.clip->name());
      return false;
    }
    // The volume goes on the idle channel first, so no sample plays at a previous play's volume.
    Mix_Volume(ch, toMixVolume(gain));
    if (Mix_PlayChannel(ch, chunk, v.loop ? -1 : 0) != ch) {
      log::debug("Sound \"{}\" did not start: {}", v.clip->name(), Mix_GetError());
      return false;
    }
    owner_[static_cast<size_t>(ch)] = v.id;
    v.channel = ch;
    v.gain = gain;
    return true;
  }

  void stop(Voice& v) override {
    if (owns(v)) Mix_HaltChannel(v.channel);
    v.finished = true;
  }

  void setGain(Voice& v, float gain) override {
    v.gain = gain;
    if (owns(v)) Mix_Volume(v.channel, toMixVolume(gain));
  }

  bool playing(const Voice& v) const override { return owns(v) && Mix_Playing(v.channel) != 0; }

  void advance(std::vector<Voice>& voices, double, bool) override {
    for (Voice& v : voices)
      if (!v.finished && !playing(v)) v.finished = true;
    // Chunks whose clip is gone can no longer be playing (a voice holds its clip until it ends).
    for (auto it = chunks_.begin(); it != chunks_.end();) {
      if (it->second.clip.expired()) {
        Mix_FreeChunk(it->second.chunk);
        it = chunks_.erase(it);
      } else {
        ++it;
      }
    }
  }

  void pause(bool paused) override {
    if (paused)
      Mix_Pause(-1);
    else
      Mix_Resume(-1);
  }

 private:
  struct ChunkEntry {
    std::weak_ptr<const AudioClip> clip;
    std::vector<uint8_t> converted;  // empty when the chunk plays the clip's samples in place
    Mix_Chunk* chunk = nullptr;
  };

  static int toMixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
  }

  // Only this backend starts sounds, from one thread, so an idle channel stays idle until used.
  int freeChannel() const {
    for (int ch = 0; ch < mixChannels_; ++ch)
      if (!Mix_Playing(ch)) return ch;
    return -1;
  }

  bool owns(const Voice& v) const {
    return v.channel >= 0 && v.channel < mixChannels_ && owner_[static_cast<size_t>(v.channel)] == v.id;
  }

  Mix_Chunk* chunkFor(const ClipPtr& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) {
      if (it->second.clip.lock() == clip) return it->second.chunk;
      Mix_FreeChunk(it->second.chunk);  // an old clip freed at the same address
      chunks_.erase(it);
    }
    ChunkEntry e;
    e.clip = clip;
    auto samples = clip->samples();
    const uint8_t* data = reinterpret_cast<const uint8_t*>(samples.data());
    size_t bytes = samples.size() * sizeof(int16_t);
    if (clip->channels() != kDeviceChannels) {
      e.converted = convert(*clip);
      data = e.converted.data();
      bytes = e.converted.size();
    }
    if (bytes == 0 || bytes > UINT32_MAX) return nullptr;
    // SDL_mixer only reads the buffer; the clip (or `converted`) outlives the chunk.
    e.chunk = Mix_QuickLoad_RAW(const_cast<uint8_t*>(data), static_cast<Uint32>(bytes));
    if (!e.chunk) {
      log::warn("Sound \"{}\" could not be prepared: {}", clip->name(), Mix_GetError());
      return nullptr;
    }
    Mix_Chunk* c = e.chunk;
    chunks_.emplace(clip.get(), std::move(e));
    return c;
  }

  static std::vector<uint8_t> convert(const AudioClip& clip) {
    std::vector<uint8_t> out;
    SDL_AudioStream* s = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), 44100,
                                            AUDIO_S16SYS, kDeviceChannels, 44100);
    if (!s) return out;
    auto samples = clip.samples();
    if (SDL_AudioStreamPut(s, samples.data(), static_cast<int>(samples.size() * sizeof(int16_t))) == 0 &&
        SDL_AudioStreamFlush(s) == 0) {
      out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(s)));
      int got = SDL_AudioStreamGet(s, out.data(), static_cast<int>(out.size()));
      out.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    SDL_FreeAudioStream(s);
    return out;
  }

  int mixChannels_ = 0;
  std::vector<PlayId> owner_;  // by channel: the voice that last started on it
  std::unordered_map<const AudioClip*, ChunkEntry> chunks_;
};

}  // namespace

std::unique_ptr<AudioBackend> makeSdlMixerBackend(int channels, std::string& reason) {
  if (g_deviceTaken) {
    reason = "the audio device is already in use by another audio system";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kDeviceChannels, 1024, nullptr, 0) != 0) {
    reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlMixerBackend>(channels);
}

}  // namespace pv
