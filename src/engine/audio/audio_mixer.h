// AudioMixer: volume groups in a tree, each with a volume in decibels, set through exposed
// parameters by name (the game sets "soundVolume" to mute its sound effects).
//
// A new mixer has "Master" with the children "Sound" and "Music", exposed as "masterVolume",
// "soundVolume" and "musicVolume", all at 0 dB. A group's effective gain is the product of its own
// gain and its ancestors'. −80 dB (or lower) is silence: the gain is exactly 0.
//
// Plain value object, main thread only. The audio system applies changes to sounds already playing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pv {

class AudioMixer {
 public:
  static constexpr float kSilentDb = -80.f;
  static constexpr float kMaxDb = 20.f;

  AudioMixer();

  /// Adds a group under `parent`. False if the name is empty or taken, or the parent is unknown.
  bool addGroup(std::string_view name, std::string_view parent = "Master");
  bool hasGroup(std::string_view name) const;

  /// Makes `param` set the volume of `group`. False if the group is unknown or the name is taken.
  bool exposeVolume(std::string_view param, std::string_view group);

  /// Sets a parameter in dB, clamped to [kSilentDb, kMaxDb]. False (nothing changes) when the
  /// parameter is unknown or the value is not a number.
  bool setFloat(std::string_view param, float db);
  /// The parameter's value in dB. False (and `out` untouched) when the parameter is unknown.
  bool getFloat(std::string_view param, float& out) const;
  /// Puts a parameter back to 0 dB.
  bool clearFloat(std::string_view param);

  /// The group's own volume in dB; kSilentDb for an unknown group.
  float groupVolumeDb(std::string_view group) const;
  /// Linear gain of the group including its ancestors; 0 for an unknown group.
  float effectiveGain(std::string_view group) const;

  /// Grows by one on every change, so that a player can re-apply gains only when needed.
  uint64_t revision() const { return revision_; }

  /// dB to linear gain; at or below kSilentDb gives exactly 0.
  static float dbToGain(float db);
  /// Linear gain to dB; 0 (or less) gives kSilentDb.
  static float gainToDb(float gain);

 private:
  struct Group {
    std::string name;
    int parent = -1;
    float db = 0.f;
  };
  struct Param {
    std::string name;
    int group = 0;
  };
  int findGroup(std::string_view name) const;
  const Param* findParam(std::string_view name) const;

  std::vector<Group> groups_;
  std::vector<Param> params_;
  uint64_t revision_ = 0;
};

}  // namespace pv
