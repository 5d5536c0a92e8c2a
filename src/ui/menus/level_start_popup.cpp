/*
 * Resets the level-start popup when it is shown and reveals the earned stars only once its
 * animation ends, so they don't appear during the opening. Hiding it returns the game to the map
 * state.
 */
#include "ui/menus/level_start_popup.h"

#include <algorithm>
#include <string>

#include "economy/economy_keys.h"
#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui_text.h"
#include "play/level_state_machine.h"

namespace pv {

void LevelStartPopup::onEnable() {
  for (auto& s : stars)
    if (SceneObject* o = s.get()) o->setActive(false);
  if (SceneObject* c = canvasT.get()) c->setActive(false);
  if (UIText* t = levelLabel.get()) t->text = "Level " + std::to_string(scene().engine().prefs().getInt("OpenLevel"));
}

void LevelStartPopup::onDisable() {
  LevelStateMachine::requestStatus(LevelState::Map);
  if (SceneObject* c = canvasT.get()) c->setActive(true);
}

void LevelStartPopup::onAnimationFinished() {
  PrefStore& prefs = scene().engine().prefs();
  int level = prefs.getInt("OpenLevel");
  // Keeps the stored count within the array: 5 becomes 3, and a negative value shows none.
  int count = std::clamp(prefs.getInt(prefkeys::starsCountKey(level)), 0, int(stars.size()));
  for (int i = 0; i < count; ++i)
    if (SceneObject* o = stars[size_t(i)].get()) o->setActive(true);
}

}  // namespace pv
