// SoundBank: the sound bank, the one place that plays the one-shot sounds of the bubble levels, the
// menus and the riddles, all on its own audio source.
//
// One sound bank lives for the run: the first to wake becomes `Instance` and survives scene loads;
// a later one removes its own object when it wakes, so its clip slots are never used. The clip slots
// (the fields of SoundClips: `click`, `swish`, `combo`, …) start out filled with the game's own
// clips (pv::soundClips()); scene data may replace any of them, and an empty slot plays nothing.
//
// Sound effects are muted through the mixer's exposed parameter "soundVolume" (1.0 dB on, −80.0 dB
// off). Every play reaches the trace as a `sound` event through the audio system's observer.
// Main thread only.
//
// Appears in the scene data as the object "SoundBase".
#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/loop/routine.h"
#include "engine/object/component.h"
#include "sound/sound_clips.h"

namespace pv {

class AudioSource;

class SoundBank : public Component, public SoundClips {
 public:
  /// The run's sound bank; false before the first one wakes and after it is destroyed.
  inline static Ref<SoundBank> Instance;
  /// Values of "soundVolume", in dB.
  static constexpr float kSoundOnDb = 1.0f;
  static constexpr float kSoundOffDb = -80.0f;
  /// How long a limited clip blocks further limited plays of itself, in seconds of game time.
  static constexpr float kLimitSeconds = 0.01f;

  /// The engine's mixer (set when the bank wakes; never owned).
  AudioMixer* mixer = nullptr;
  /// The bank's own source, found on its object when it wakes (one is added if the object has none).
  Ref<AudioSource> audioSource;
  /// Clips started through `playLimitSound` whose 0.01 s have not yet passed.
  std::vector<ClipPtr> clipsPlaying;

  SoundBank();

  /// Plays `clip` once on the bank's source. A null clip, or a bank without a source, plays nothing.
  void playSound(const ClipPtr& clip);
  /// Plays `clip` once unless it already started through this call less than 0.01 s ago; so however
  /// many callers ask in one frame, it sounds once. Needs the bank's object to be active (the wait
  /// is a routine of it); otherwise nothing plays.
  void playLimitSound(const ClipPtr& clip);

  /// Sound effects on or off: "soundVolume" = 1.0 or −80.0 dB on the mixer.
  void setSoundOn(bool on);
  /// The bank's own source volume (0..1), as set from the "Sound" preference.
  void setVolume(float volume);

 protected:
  void onWake() override;
  void onDisable() override;

 private:
  Routine releaseLimit(ClipPtr clip);
};

}  // namespace pv
