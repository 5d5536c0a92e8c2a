#include "economy/level_editor_base.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "level/level_data.h"

namespace pv {

std::string LevelEditorBase::settingsPath(const std::string& assetsDir) {
  return (assetsDir.empty() ? std::string(".") : assetsDir) + "/data/settings.json";
}

void LevelEditorBase::loadSettings() {
  if (loaded_) return;
  loaded_ = true;
  const std::string& assets = scene().engine().config().assetsDir;
  EconomySettingsLoad load = loadEconomySettings(settingsPath(assets));
  static_cast<EconomySettings&>(*this) = load.settings;
  settingsProblems = std::move(load.problems);

  // The level reader and this component must agree on what each cell code means, so the table is
  // read once (by whichever comes first) and shared.
  if (LevelData::itemKinds().empty() && !assets.empty()) {
    if (LevelData::assetsRoot().empty()) {
      if (auto err = LevelData::useAssets(assets)) log::error("settings: item table: {}", err->describe());
    } else {
      ItemKindsResult r = loadItemKinds(assets + "/data/items.json");
      if (r.ok()) LevelData::setItemKinds(std::move(r.table));
    }
  } else if (LevelData::assetsRoot().empty() && !assets.empty()) {
    LevelData::setAssetsRoot(assets);
  }
  items = LevelData::itemKinds();
  if (items.empty()) log::warn("settings: no item-kind table is loaded; levels cannot be read");
}

void LevelEditorBase::becomeThis() {
  THIS = this;
  scene().dontDestroyOnLoad(&object());
}

void LevelEditorBase::onWake() {
  if (THIS && THIS.get() != this) {
    log::info("settings: a second LevelEditorBase ('{}') removes itself; the first one stays", object().name());
    scene().destroy(&object());
    return;
  }
  becomeThis();
  loadSettings();
}

LevelEditorBase& LevelEditorBase::ensure(Scene& scene) {
  if (LevelEditorBase* t = THIS.get()) return *t;
  // One in the scene data that simply has not woken yet (created after the caller) is the one.
  if (auto* found = scene.findObjectOfType<LevelEditorBase>(/*includeInactive=*/true)) {
    found->becomeThis();
    found->loadSettings();
    return *found;
  }
  SceneObject& o = scene.createObject(kObjectName);
  LevelEditorBase& c = o.addComponent<LevelEditorBase>();
  // Outside a build the component woke inside addComponent; inside one it wakes later, so make it
  // usable now.
  if (!THIS) c.becomeThis();
  c.loadSettings();
  return c;
}

}  // namespace pv
