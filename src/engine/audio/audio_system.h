// AudioSystem: plays clips through a mixer group, on the audio device or headless.
//
// The device backend opens the sound card through SDL_mixer. When that fails (no device, no
// driver, a second system asking for the one device) it logs one warning and continues headless,
// so the game always runs. The headless backend plays nothing: a play counts as playing for its
// clip's length in the time passed to update(), a loop until stopped, and every play is recorded.
//
// Every accepted play, on either backend, is reported to the play observer (the trace writes it as
// a `sound` event), so a run's record does not depend on whether a sound card was present.
//
// Main thread only. Call update() once a frame: it ends finished plays and applies mixer changes to
// sounds already playing (so switching music off silences the running loop at once). Destroy the
// system before SDL_Quit(): it closes the device and the SDL audio subsystem it opened.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace pv {

/// A play as reported to the observer and kept by the headless record.
struct PlayEvent {
  PlayId id = 0;
  std::string clip;   // the clip's name, e.g. "combo[3]"
  float volume = 1.f; // the play's own volume, before group gains
  bool loop = false;
  std::string group;  // the mixer group it plays through
  /// The group's linear gain with its parents' when the play began (0 when the group is muted).
  float groupVolume = 1.f;
};
using PlayObserver = std::function<void(const PlayEvent&)>;

class AudioSystem {
 public:
  enum class Backend { Device, Headless };
  struct Options {
    Backend backend = Backend::Device;
    int channels = 32;  // mixing channels on the device; grows (up to 128) when all are busy
  };
  /// How many plays the headless record keeps; older ones are dropped first.
  static constexpr size_t kMaxRecordedPlays = 10000;

  AudioSystem() : AudioSystem(Options{}) {}
  explicit AudioSystem(Options options);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// "sdl_mixer" or "headless".
  const char* backendName() const;
  bool hasDevice() const;
  /// True when the device was asked for but could not be opened.
  bool fellBack() const { return fellBack_; }

  /// Group volumes. Changes reach playing sounds at the next update() or applyMixer().
  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }

  /// Plays `clip` once (or looping) at `volume` (clamped to [0, 1]) through mixer group `group`
  /// (an unknown group plays through "Master", with a warning once per name). A null or empty clip
  /// plays nothing and returns 0; otherwise returns the play's id (never 0, never reused).
  PlayId play(const ClipPtr& clip, float volume = 1.f, bool loop = false,
              std::string_view group = "Sound");
  /// Ends a play; unknown or finished ids are ignored.
  void stop(PlayId id);
  void stopAll();
  bool isPlaying(PlayId id) const;
  /// Changes a running play's own volume (music volume from the settings). False if not playing.
  bool setVolume(PlayId id, float volume);
  /// The linear gain a play is sounding at: volume × group gain, clamped to [0, 1]; 0 if not playing.
  float appliedGain(PlayId id) const;
  /// Number of plays still sounding.
  size_t playingCount() const;

  /// Pauses every play (the application lost focus); paused plays do not advance.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  /// Moves time on by `seconds` (headless timing), ends finished plays, applies mixer changes.
  void update(double seconds);
  /// Applies mixer changes to playing sounds now.
  void applyMixer();

  void setPlayObserver(PlayObserver observer) { observer_ = std::move(observer); }
  /// Every play made on the headless backend, oldest first; empty on the device backend.
  const std::deque<PlayEvent>& recordedPlays() const { return recorded_; }
  void clearRecordedPlays() { recorded_.clear(); }

 private:
  Voice* find(PlayId id);
  const Voice* find(PlayId id) const;
  float gainFor(const Voice& v) const;

  AudioMixer mixer_;
  std::unique_ptr<AudioBackend> backend_;
  bool fellBack_ = false;
  bool paused_ = false;
  std::vector<Voice> voices_;
  PlayId nextId_ = 1;
  uint64_t appliedRevision_ = 0;
  PlayObserver observer_;
  std::deque<PlayEvent> recorded_;
  std::vector<std::string> warnedGroups_;
};

}  // namespace pv
