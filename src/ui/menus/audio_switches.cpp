/*
 * Flips sound or music from the state of the switch's indicator, then updates the audio, the
 * Economy flag, the indicator and the store together.
 */
#include "ui/menus/audio_switches.h"

#include "economy/economy.h"
#include "engine/app/engine.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "sound/audio_manager.h"
#include "sound/audio_settings_keys.h"
#include "sound/sound_bank.h"

namespace pv {

void AudioSwitches::soundOff(Scene& s, SceneObject* Off) {
  if (!Off) {
    log::error("SoundOff: the switch has no off indicator");
    return;
  }
  // A visible indicator means the feature is off now, so its visibility is also the new state:
  // shown gives on = true, volume 1, indicator hidden. It must be read before setActive changes
  // it.
  const bool on = Off->activeSelf();
  const float volume = on ? 1.f : 0.f;
  SoundBank* bank = SoundBank::Instance.get();
  if (bank) bank->setVolume(volume);
  Economy::sound = on;
  Off->setActive(!on);
  PrefStore& prefs = s.engine().prefs();
  prefs.setInt(audiokeys::kSound, int(volume));
  prefs.save();
  // Uses the value just stored, the same test AudioSettingsUI applies on opening.
  AudioManager::setSoundVolume(s.engine(), bank, prefs.getInt(audiokeys::kSound) != 0);
}

void AudioSwitches::musicOff(Scene& s, SceneObject* Off) {
  if (!Off) {
    log::error("MusicOff: the switch has no off indicator");
    return;
  }
  const bool on = Off->activeSelf();
  const float volume = on ? 1.f : 0.f;
  if (AudioSource* music = AudioManager::sceneMusic(s)) music->setVolume(volume);
  Economy::music = on;
  Off->setActive(!on);
  PrefStore& prefs = s.engine().prefs();
  prefs.setFloat(audiokeys::kMusic, volume);
  prefs.save();
}

}  // namespace pv
