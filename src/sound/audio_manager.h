// AudioManager: applies the stored sound settings when its scene starts, so every scene that has
// one begins with the music and the sound effects as the player left them:
//   1. the music source's volume becomes "Music" (0.0 when the key is missing: the music stays
//      silent until the switch or the first launch writes it);
//   2. the sound bank's source volume becomes "Sound" (0 when missing);
//   3. the mixer's "soundVolume" becomes 1.0 dB when "Sound" is not 0, else −80.0 dB.
// Out-of-range stored values are clamped to 0..1 (a non-number counts as 0).
#pragma once
#include "engine/object/component.h"

namespace pv {

class AudioSource;
class Engine;
class Scene;
class SoundBank;

class AudioManager : public Component {
 public:
  /// The music; when unset, the audio source of the scene object "Music".
  Ref<AudioSource> musicPlayer;
  /// The sound bank, found when the scene starts.
  Ref<SoundBank> soundPlayer;

  /// Applies the stored settings now.
  void Apply();

  /// Steps 1–3 for any scene (used by the switches too). `music` and `bank` may be null.
  static void applyStored(Engine& engine, AudioSource* music, SoundBank* bank);
  /// The music source of a scene: the AudioSource of its object "Music", shown or hidden.
  static AudioSource* sceneMusic(Scene& s);
  /// Sets "soundVolume" on the bank's mixer (the engine's mixer without a bank).
  static void setSoundVolume(Engine& engine, SoundBank* bank, bool on);

 protected:
  void onStart() override;
};

}  // namespace pv
