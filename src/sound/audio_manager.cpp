/*
 * Pushes the stored music and sound preferences into the music source, the sound bank and the
 * mixer. onStart looks up the bank first, because Apply passes it on to applyStored.
 */
#include "sound/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "sound/audio_settings_keys.h"
#include "sound/sound_bank.h"

namespace pv {

void AudioManager::onStart() {
  soundPlayer = SoundBank::Instance.get();
  Apply();
}

void AudioManager::Apply() {
  AudioSource* music = musicPlayer.get();
  // The source found here is not kept in musicPlayer, so each Apply without one searches again.
  if (!music) music = sceneMusic(scene());
  applyStored(scene().engine(), music, soundPlayer.get());
}

AudioSource* AudioManager::sceneMusic(Scene& s) {
  SceneObject* o = s.findAny("Music");
  return o ? o->getComponent<AudioSource>() : nullptr;
}

void AudioManager::setSoundVolume(Engine& engine, SoundBank* bank, bool on) {
  if (bank) {
    bank->setSoundOn(on);
    return;
  }
  engine.audio().mixer().setFloat("soundVolume", on ? audiokeys::kSoundOnDb : audiokeys::kSoundOffDb);
}

void AudioManager::applyStored(Engine& engine, AudioSource* music, SoundBank* bank) {
  PrefStore& prefs = engine.prefs();
  if (music) {
    const float v = prefs.getFloat(audiokeys::kMusic, 0.f);
    // The finite test is needed because clamp would let a NaN through.
    music->setVolume(std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f);
  }
  // Sound is a switch stored as a number: a stored 5 gives source volume 1 and turns the mixer on.
  const int sound = prefs.getInt(audiokeys::kSound, 0);
  if (bank) bank->setVolume(float(std::clamp(sound, 0, 1)));
  setSoundVolume(engine, bank, sound != 0);
}

}  // namespace pv
