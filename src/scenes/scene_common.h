// Objects that several scenes bring along: the run's settings, economy and sound bank (the first
// scene of a run creates them; the settings and the sound bank survive later loads, and a copy in a
// later scene removes itself), and a scene's looping music with the audio settings applied at start.
#pragma once
#include "engine/audio/audio_clip.h"

namespace pv {
class Scene;
}

namespace popvale {

/// "LevelEditorBase", "InitScript" and "SoundBase".
void addRunServices(pv::Scene& s);
/// "Music" playing `clip` in a loop on the music group at `volume`, and the "AudioManager".
void addSceneMusic(pv::Scene& s, const pv::ClipPtr& clip, float volume);

}  // namespace popvale
