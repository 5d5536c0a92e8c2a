/*
 * Keeps the id of the one sound this source counts as its own, with 0 for none, and passes
 * playback requests to the engine's audio system.
 */
#include "engine/components/audio_source.h"

#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {
namespace {
AudioSystem& audioOf(const Component& c) { return c.scene().engine().audio(); }
}  // namespace

void AudioSource::play() {
  AudioSystem& a = audioOf(*this);
  if (current_) a.stop(current_);
  current_ = (clip && !mute) ? a.play(clip, volume, loop, group) : 0;
}

void AudioSource::stop() {
  if (current_) audioOf(*this).stop(current_);
  current_ = 0;
}

bool AudioSource::isPlaying() const { return current_ && audioOf(*this).isPlaying(current_); }

void AudioSource::playOneShot(const ClipPtr& c, float scale) {
  if (!c || mute) return;
  // The returned id is not kept, so stop(), setVolume() and disabling the component do not reach a
  // one-shot already started.
  audioOf(*this).play(c, volume * scale, false, group);
}

void AudioSource::setVolume(float v) {
  volume = v;
  if (current_) audioOf(*this).setVolume(current_, v);
}

void AudioSource::onEnable() {
  if (playOnAwake && !isPlaying()) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace pv
