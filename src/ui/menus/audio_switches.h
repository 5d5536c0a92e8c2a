// The sound and music switches of the settings popups (the popup script's `soundOff` and
// `musicOff` actions call these). Each takes the switch's off indicator `Off`, which is shown while
// the feature is off, flips the feature, stores it and saves the store at once:
//   SoundOff: indicator shown → sound on: the bank's source volume 1, `Economy::sound` true, the
//             indicator hidden; otherwise the volume 0, the flag false, the indicator shown. "Sound"
//             stores the volume as an int; "soundVolume" becomes 1.0 dB when "Sound" is not 0, else
//             −80.0 dB.
//   MusicOff: the same on the audio source of the scene object "Music" and `Economy::music`;
//             "Music" stores 1.0 or 0.0. The mixer is not touched.
// Without an indicator nothing changes (logged: a switch without one is a scene-data error).
// Without a sound bank or a "Music" object the setting is still stored and the indicator flips.
#pragma once

namespace pv {

class Scene;
class SceneObject;

struct AudioSwitches {
  static void soundOff(Scene& s, SceneObject* Off);
  static void musicOff(Scene& s, SceneObject* Off);
};

}  // namespace pv
