#include "economy/game_settings.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "level/level_record.h"

namespace pv {

std::string GameSettings::settingsPath(const std::string& assetsDir) {
  return (assetsDir.empty() ? std::string(".") : assetsDir) + "/data/settings.json";
}

void GameSettings::loadSettings() {
  if (loaded_) return;
  loaded_ = true;
  const std::string& assets = scene().engine().config().assetsDir;
  EconomySettingsLoad load = loadEconomySettings(settingsPath(assets));
  static_cast<EconomySettings&>(*this) = load.settings;
  settingsProblems = std::move(load.problems);

  // The level reader and this component must agree on what each cell code means, so the table is
  // read once (by whichever comes first) and shared.
  if (LevelRecord::itemKinds().empty() && !assets.empty()) {
    if (LevelRecord::assetsRoot().empty()) {
      if (auto err = LevelRecord::useAssets(assets)) log::error("settings: item table: {}", err->describe());
    } else {
      ItemKindsResult r = loadItemKinds(assets + "/data/items.json");
      if (r.ok()) LevelRecord::setItemKinds(std::move(r.table));
    }
  } else if (LevelRecord::assetsRoot().empty() && !assets.empty()) {
    LevelRecord::setAssetsRoot(assets);
  }
  items = LevelRecord::itemKinds();
  if (items.empty()) log::warn("settings: no item-kind table is loaded; levels cannot be read");
}

void GameSettings::becomeThis() {
  THIS = this;
  scene().dontDestroyOnLoad(&object());
}

void GameSettings::onWake() {
  if (THIS && THIS.get() != this) {
    log::info("settings: a second LevelEditorBase ('{}') removes itself; the first one stays", object().name());
    scene().destroy(&object());
    return;
  }
  becomeThis();
  loadSettings();
}

GameSettings& GameSettings::ensure(Scene& scene) {
  if (GameSettings* t = THIS.get()) return *t;
  // One in the scene data that simply has not woken yet (created after the caller) is the one.
  if (auto* found = scene.findObjectOfType<GameSettings>(/*includeInactive=*/true)) {
    found->becomeThis();
    found->loadSettings();
    return *found;
  }
  SceneObject& o = scene.createObject(kObjectName);
  GameSettings& c = o.addComponent<GameSettings>();
  // Outside a build the component woke inside addComponent; inside one it wakes later, so make it
  // usable now.
  if (!THIS) c.becomeThis();
  c.loadSettings();
  return c;
}

}  // namespace pv
