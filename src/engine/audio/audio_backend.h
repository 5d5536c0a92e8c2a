// The two ways an AudioSystem can make (or not make) sound. Internal to the audio layer (the game
// talks to AudioSystem), except `PlayId`, which components may hold without the whole system.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace pv {

/// Names one play of a clip; 0 is "no play". Ids are never reused within an AudioSystem.
using PlayId = uint64_t;

/// One play of a clip, owned by the AudioSystem. The voice holds its clip until it has finished,
/// so a backend may play the clip's samples in place.
struct Voice {
  PlayId id = 0;
  ClipPtr clip;
  float volume = 1.f;
  bool loop = false;
  std::string group;
  float gain = 0.f;       // linear gain last applied: volume × group gain, clamped to [0, 1]
  double elapsed = 0.0;   // seconds of update() time since it started (headless timing)
  int channel = -1;       // device channel, -1 when none
  bool finished = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual bool isDevice() const = 0;
  /// Starts `v` at `gain`. False when it cannot sound (the play still counts as made).
  virtual bool start(Voice& v, float gain) = 0;
  virtual void stop(Voice& v) = 0;
  virtual void setGain(Voice& v, float gain) = 0;
  virtual bool playing(const Voice& v) const = 0;
  /// Moves time on by `seconds` and sets `finished` on voices that have ended.
  virtual void advance(std::vector<Voice>& voices, double seconds, bool paused) = 0;
  virtual void pause(bool paused) = 0;
};

/// Plays nothing; a play lasts for its clip's length in advance() time, a loop until stopped.
std::unique_ptr<AudioBackend> makeHeadlessBackend();

/// Opens the audio device through SDL_mixer with `channels` mixing channels. Returns nullptr and
/// sets `reason` when no device can be opened, or when another AudioSystem holds the device.
std::unique_ptr<AudioBackend> makeSdlMixerBackend(int channels, std::string& reason);

}  // namespace pv
