/*
 * Keeps the list of running voices and drives one backend with it. play() builds a voice, starts
 * it and reports it; update() lets the backend move time on, drops the finished voices and then
 * passes mixer changes to the rest. A voice can end before update() removes it, so queries ask the
 * backend as well as the list. Pointers from find() hold only until voices_ next changes.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace pv {
namespace {
// NaN is handled apart because std::clamp would return it unchanged.
float sanitizeVolume(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
}  // namespace

AudioSystem::AudioSystem(Options options) {
  if (options.backend == Backend::Device) {
    std::string reason;
    backend_ = makeSdlMixerBackend(options.channels, reason);
    if (!backend_) {
      log::warn("No audio device ({}); the game continues without sound", reason);
      fellBack_ = true;
    }
  }
  // Covers both a headless request and a failed device, so backend_ is set from here on and needs
  // no null checks.
  if (!backend_) backend_ = makeHeadlessBackend();
  appliedRevision_ = mixer_.revision();
}

AudioSystem::~AudioSystem() {
  stopAll();
  backend_.reset();  // closes the device while the voices' clips are still held
}

const char* AudioSystem::backendName() const { return backend_->name(); }
bool AudioSystem::hasDevice() const { return backend_->isDevice(); }

Voice* AudioSystem::find(PlayId id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const Voice* AudioSystem::find(PlayId id) const {
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

float AudioSystem::gainFor(const Voice& v) const {
  // Groups can boost, so the product may pass 1: volume 0.5 in a group at +20 dB (gain 10) gives
  // 5, clamped to 1.
  return std::clamp(v.volume * mixer_.effectiveGain(v.group), 0.f, 1.f);
}

PlayId AudioSystem::play(const ClipPtr& clip, float volume, bool loop, std::string_view group) {
  // empty() needs the length, so a generator clip not yet rendered is rendered here, on the
  // calling thread.
  if (!clip || clip->empty()) return 0;
  Voice v;
  v.id = nextId_++;
  v.clip = clip;
  v.volume = sanitizeVolume(volume);
  v.loop = loop;
  v.group = std::string(group);
  if (!mixer_.hasGroup(v.group)) {
    if (std::find(warnedGroups_.begin(), warnedGroups_.end(), v.group) == warnedGroups_.end()) {
      log::warn("Unknown mixer group \"{}\"; playing through \"Master\"", v.group);
      warnedGroups_.push_back(v.group);
    }
    // Replaced before the event and the gain are computed, so both use the group that is really
    // heard.
    v.group = "Master";
  }
  // Copied out now because v may be moved into voices_ below; the observer and the return value
  // use this copy.
  PlayEvent ev{v.id, clip->name(), v.volume, loop, v.group, mixer_.effectiveGain(v.group)};
  if (!backend_->isDevice()) {
    recorded_.push_back(ev);
    if (recorded_.size() > kMaxRecordedPlays) recorded_.pop_front();
  }
  // A device that cannot start this sound (all channels busy) still counts the play as made.
  if (backend_->start(v, gainFor(v))) voices_.push_back(std::move(v));
  // Called once the voice is in the list, so the observer can already query or stop this play by
  // its id.
  if (observer_) observer_(ev);
  return ev.id;
}

void AudioSystem::stop(PlayId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
  if (it == voices_.end()) return;
  // Stop before erasing: the voice holds the clip whose samples the backend may be playing in
  // place.
  backend_->stop(*it);
  voices_.erase(it);
}

void AudioSystem::stopAll() {
  for (Voice& v : voices_) backend_->stop(v);
  voices_.clear();
}

bool AudioSystem::isPlaying(PlayId id) const {
  const Voice* v = find(id);
  return v && backend_->playing(*v);
}

bool AudioSystem::setVolume(PlayId id, float volume) {
  Voice* v = find(id);
  if (!v || !backend_->playing(*v)) return false;
  v->volume = sanitizeVolume(volume);
  backend_->setGain(*v, gainFor(*v));
  return true;
}

float AudioSystem::appliedGain(PlayId id) const {
  const Voice* v = find(id);
  return v && backend_->playing(*v) ? v->gain : 0.f;
}

size_t AudioSystem::playingCount() const {
  return static_cast<size_t>(
      std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return backend_->playing(v); }));
}

void AudioSystem::setPaused(bool paused) {
  // The backend hears only of real changes, so repeated calls with the same value do nothing.
  if (paused_ == paused) return;
  paused_ = paused;
  backend_->pause(paused);
}

void AudioSystem::applyMixer() {
  if (appliedRevision_ == mixer_.revision()) return;
  // Several mixer changes between two calls cost one pass over the voices, with the final values.
  appliedRevision_ = mixer_.revision();
  for (Voice& v : voices_) backend_->setGain(v, gainFor(v));
}

void AudioSystem::update(double seconds) {
  backend_->advance(voices_, seconds, paused_);
  // Finished voices go before applyMixer(), so gains are set only on those that remain.
  std::erase_if(voices_, [](const Voice& v) { return v.finished; });
  applyMixer();
}

}  // namespace pv
