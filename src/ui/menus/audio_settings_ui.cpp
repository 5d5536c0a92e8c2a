/*
 * Brings a settings switch in line with the preference store whenever it is enabled, choosing the
 * setting by object name. The indicator marks "off", so each branch passes it the negated setting.
 * For sound and notifications it also applies the stored values to the running game.
 */
#include "ui/menus/audio_settings_ui.h"

#include "economy/economy.h"
#include "economy/notification_switches.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "sound/audio_manager.h"
#include "sound/audio_settings_keys.h"
#include "sound/sound_bank.h"

namespace pv {

void AudioSettingsUI::onEnable() { refresh(); }

void AudioSettingsUI::refresh() {
  const std::string& name = object().name();
  // Leaves before the first child is touched, since on other objects that child is no indicator.
  if (name != "MusicOn" && name != "SoundOn" && name != "NotificationOn") return;
  SceneObject* indicator = object().child(0);
  auto showIndicator = [&](bool on) {
    if (indicator)
      indicator->setActive(on);
    else
      log::warn("AudioSettingsUI '{}': no off indicator (first child)", name);
  };
  Engine& engine = scene().engine();
  PrefStore& prefs = engine.prefs();

  if (name == "MusicOn") {
    showIndicator(prefs.getFloat(audiokeys::kMusic) == 0.f);
  } else if (name == "SoundOn") {
    // An int flag here, while music is stored as a float; the two getters must match the setters
    // in AudioSwitches.
    const bool on = prefs.getInt(audiokeys::kSound) != 0;
    AudioManager::setSoundVolume(engine, SoundBank::Instance.get(), on);
    showIndicator(!on);
  } else if (loadNotificationSwitches(prefs)) {
    log::info("notificationReward_{}", Economy::notificationReward ? "True" : "False");
    log::info("notificationStatusVillage_{}", Economy::notificationStatusVillage ? "True" : "False");
    // One switch stands for two flags, so a single one being off is enough to show it.
    showIndicator(!(Economy::notificationReward && Economy::notificationStatusVillage));
  } else {
    showIndicator(false);
  }
}

}  // namespace pv
