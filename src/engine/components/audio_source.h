// AudioSource: plays clips for its object through the engine's audio system. One-shots overlap;
// `play` restarts the source's own clip. Volume 0..1; `group` is a mixer group ("Sound", "Music").
#pragma once
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

namespace pv {

class AudioSource : public Component {
 public:
  ClipPtr clip;
  float volume = 1.f;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  std::string group = "Sound";

  void play();
  void stop();
  bool isPlaying() const;
  /// Plays `c` once at volume × scale; does not touch the source's own clip.
  void playOneShot(const ClipPtr& c, float volumeScale = 1.f);
  void setVolume(float v);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  PlayId current_ = 0;
};

}  // namespace pv
