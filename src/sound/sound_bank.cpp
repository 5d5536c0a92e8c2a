/*
 * Plays one-shot clips through a single audio source that is set up on waking and outlives scene
 * changes. Plain plays go straight to that source, while limited plays first pass a list of
 * recently started clips, which a routine clears entry by entry. Muting acts on the mixer and
 * volume on the source, so the two settings do not overwrite each other.
 */
#include "sound/sound_bank.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace pv {

// Fills the slots with a copy of the shared set, so replacing a slot later leaves that set as it
// was.
SoundBank::SoundBank() { static_cast<SoundClips&>(*this) = soundClips(); }

void SoundBank::onWake() {
  // A duplicate returns before it touches `Instance` or gains a source, so its plays stay silent.
  if (Instance && Instance.get() != this) {
    log::info("sound bank: a second SoundBase ('{}') removes itself; the first one stays", object().name());
    scene().destroy(&object());
    return;
  }
  Instance = this;
  scene().dontDestroyOnLoad(&object());
  if (!mixer) mixer = &scene().engine().audio().mixer();
  AudioSource* src = object().getComponent<AudioSource>();
  if (!src) {
    // Without a source the bank would be silent for the whole run; give it its own.
    src = &object().addComponent<AudioSource>();
    src->group = "Sound";
  }
  audioSource = src;
}

void SoundBank::onDisable() {
  // The release routines stop with the object; clips they were holding must not stay blocked.
  stopAllRoutines();
  clipsPlaying.clear();
}

void SoundBank::playSound(const ClipPtr& clip) {
  if (!clip) return;
  if (AudioSource* src = audioSource.get()) src->playOneShot(clip);
}

void SoundBank::playLimitSound(const ClipPtr& clip) {
  if (!clip || !object().activeInHierarchy()) return;
  if (std::find(clipsPlaying.begin(), clipsPlaying.end(), clip) != clipsPlaying.end()) return;
  clipsPlaying.push_back(clip);
  playSound(clip);
  startRoutine(releaseLimit(clip));
}

// Takes the clip by value, because the coroutine outlives the caller's reference.
Routine SoundBank::releaseLimit(ClipPtr clip) {
  co_await Seconds{kLimitSeconds};
  // Searches only after the wait, since the list may have changed meanwhile and an earlier
  // iterator could be invalid.
  auto it = std::find(clipsPlaying.begin(), clipsPlaying.end(), clip);
  if (it != clipsPlaying.end()) clipsPlaying.erase(it);
}

void SoundBank::setSoundOn(bool on) {
  // Allows a call before the bank has woken, when `mixer` is still null.
  if (!mixer) mixer = &scene().engine().audio().mixer();
  if (!mixer->setFloat("soundVolume", on ? kSoundOnDb : kSoundOffDb))
    log::warn("sound bank: the mixer has no \"soundVolume\" parameter");
}

void SoundBank::setVolume(float volume) {
  if (AudioSource* src = audioSource.get()) src->setVolume(volume);
}

}  // namespace pv
