// GameSettings: the settings component. One object carries it for the whole run; it survives
// scene loads and is reached through the static `THIS`.
//
// Its values (the fields of EconomySettings: `lifeCap`, the restore time, the first-launch
// belongings, `failedCost`, `extraFailedMoves`, `costIfRefill`, `showPopupScores`, the interstitial
// table `adsEvents`) are read from <assets>/data/settings.json when it wakes; `items` is the
// item-kind table of the level files, the same table that LevelRecord reads levels with. A missing or
// damaged file is logged and the built-in values are used (see economy/economy_settings.h).
//
// A second GameSettings that wakes while `THIS` is alive removes its own object, so that
// settings read once stay the run's settings. Main thread only.
//
// Appears in the scene data as the object "LevelEditorBase" (`kObjectName`).
#pragma once
#include <string>
#include <vector>

#include "economy/economy_settings.h"
#include "engine/object/component.h"
#include "level/item_kind.h"

namespace pv {

class Scene;

class GameSettings : public Component, public EconomySettings {
 public:
  /// The run's settings component; false before the first wakes and after it is destroyed.
  inline static Ref<GameSettings> THIS;
  /// The name of the object made by ensure().
  static constexpr const char* kObjectName = "LevelEditorBase";

  /// The item-kind table (cell code → bubble kind), shared with LevelRecord::itemKinds().
  ItemKindTable items;
  /// Problems met while reading the settings (each already logged); empty when all was well.
  std::vector<std::string> settingsProblems;

  /// Reads the settings file and the item table now, if not done yet (wake does it otherwise).
  /// Safe to call before the component has woken.
  void loadSettings();
  bool settingsLoaded() const { return loaded_; }

  /// `THIS` if alive; otherwise a GameSettings of `scene` that has not woken yet (adopted as
  /// `THIS`); otherwise a new root object "LevelEditorBase" made in `scene`. Its settings are loaded
  /// on return.
  static GameSettings& ensure(Scene& scene);

  /// <assets>/data/settings.json for the engine's assets folder.
  static std::string settingsPath(const std::string& assetsDir);

 protected:
  void onWake() override;

 private:
  void becomeThis();
  bool loaded_ = false;
};

}  // namespace pv
