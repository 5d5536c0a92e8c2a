/*
 * Keeps the volume groups as a tree in a flat vector, where each group stores its parent's index
 * and a parameter stores the index of the group it controls. Setting a parameter changes one
 * group's decibels and raises the revision; gains are not cached but computed by walking up to the
 * root. Groups are only ever appended, so stored indices stay valid.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace pv {

AudioMixer::AudioMixer() {
  // Pushed directly because addGroup() needs an existing parent; -1 marks the root and ends the
  // walk in effectiveGain().
  groups_.push_back({"Master", -1, 0.f});
  addGroup("Sound");
  addGroup("Music");
  exposeVolume("masterVolume", "Master");
  exposeVolume("soundVolume", "Sound");
  exposeVolume("musicVolume", "Music");
  // The addGroup() calls above raised it to 2; a new mixer counts from 0.
  revision_ = 0;
}

int AudioMixer::findGroup(std::string_view name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  return -1;
}

const AudioMixer::Param* AudioMixer::findParam(std::string_view name) const {
  for (const Param& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

bool AudioMixer::addGroup(std::string_view name, std::string_view parent) {
  int p = findGroup(parent);
  if (name.empty() || p < 0 || findGroup(name) >= 0) return false;
  groups_.push_back({std::string(name), p, 0.f});
  ++revision_;
  return true;
}

bool AudioMixer::hasGroup(std::string_view name) const { return findGroup(name) >= 0; }

bool AudioMixer::exposeVolume(std::string_view param, std::string_view group) {
  int g = findGroup(group);
  if (param.empty() || g < 0 || findParam(param)) return false;
  params_.push_back({std::string(param), g});
  return true;
}

bool AudioMixer::setFloat(std::string_view param, float db) {
  const Param* p = findParam(param);
  // std::clamp would let a NaN through, and as NaN differs from itself each call would count as a
  // change.
  if (!p || std::isnan(db)) return false;
  float v = std::clamp(db, kSilentDb, kMaxDb);
  // Setting the same value again leaves the revision alone, so players do not re-apply gains for
  // nothing.
  if (groups_[p->group].db != v) {
    groups_[p->group].db = v;
    ++revision_;
  }
  return true;
}

bool AudioMixer::getFloat(std::string_view param, float& out) const {
  const Param* p = findParam(param);
  if (!p) return false;
  out = groups_[p->group].db;
  return true;
}

bool AudioMixer::clearFloat(std::string_view param) { return setFloat(param, 0.f); }

float AudioMixer::groupVolumeDb(std::string_view group) const {
  int g = findGroup(group);
  return g < 0 ? kSilentDb : groups_[g].db;
}

float AudioMixer::effectiveGain(std::string_view group) const {
  int g = findGroup(group);
  if (g < 0) return 0.f;
  // A silent group has a gain of exactly 0, so a silent ancestor silences the whole branch.
  float gain = 1.f;
  // With "Master" and "Sound" both at -20 dB, the gain is 0.1 × 0.1 = 0.01.
  for (; g >= 0; g = groups_[g].parent) gain *= dbToGain(groups_[g].db);
  return gain;
}

float AudioMixer::dbToGain(float db) {
  // Written as a negated comparison so that NaN also gives 0.
  if (!(db > kSilentDb)) return 0.f;
  return std::pow(10.f, db / 20.f);
}

float AudioMixer::gainToDb(float gain) {
  if (!(gain > 0.f)) return kSilentDb;
  // The floor matters for tiny gains: 0.00001 is -100 dB and comes back as -80.
  return std::max(kSilentDb, 20.f * std::log10(gain));
}

}  // namespace pv
