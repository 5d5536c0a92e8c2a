/*
 * Creates the objects that carry a run's services and a scene's music, with their components
 * attached. The functions keep no state and return nothing.
 */
#include "scenes/scene_common.h"

#include "economy/economy.h"
#include "economy/game_settings.h"
#include "engine/components/audio_source.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "sound/audio_manager.h"
#include "sound/sound_bank.h"

namespace popvale {
using namespace pv;

void addRunServices(Scene& s) {
  s.createObject("LevelEditorBase").addComponent<GameSettings>();
  s.createObject("InitScript").addComponent<Economy>();
  SceneObject& bank = s.createObject("SoundBase");
  bank.addComponent<AudioSource>();
  bank.addComponent<SoundBank>();
}

// Each call creates a new source and a new manager, so call it once per scene or two loops play
// together.
void addSceneMusic(Scene& s, const ClipPtr& clip, float volume) {
  SceneObject& music = s.createObject("Music");
  auto& src = music.addComponent<AudioSource>();
  src.clip = clip;
  src.loop = true;
  src.playOnAwake = true;
  src.volume = volume;
  src.group = "Music";
  s.createObject("AudioManager").addComponent<AudioManager>();
}

}  // namespace popvale
