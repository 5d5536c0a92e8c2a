// LevelMap: the level map of the "map" scene: the ordered list of level markers, whether marker
// clicks are enabled, and level selection.
//
// One per map scene; the latest to wake is `Instance`. When it wakes it reads every marker's stars
// and lock from the preference store (map_progress.h), marks the newest open level (the highest
// unlocked one) and centres the map camera on it. Back from a won level ("Won" is 1 when the map
// wakes), the marker the win opened pops in.
//
// Level selection (`goToLevel`): a marker tap that the tap rules let through (map_level.h) selects
// its level. Locked markers and numbers outside the list are ignored. Otherwise `onLevelSelected` is
// raised with the map as sender and the level number; while the map is enabled it passes the
// selection to `openLevelStart`.
//
// The menus of the map scene talk to it through mapMenuLinks() (ui/menus/map_menu_links.h):
//   - `levelStartPopup` opens the level-start popup for a level. The menu manager opens its popup on
//     PlayMenu and installs a hook (owned by its object) that does nothing more. While none is
//     installed the map starts the level at once: it loads "game" when a life is left and otherwise
//     goes back to the Map state.
//   - Marker clicks (and dragging the map) are off while `setIsClickEnabled(false)` is in force on the
//     current map, or while `clicksBlocked` answers true (a popup of the menus covers the map).
//   - The map answers `isLevelOpen` while it lives.
// The map also tells the level state machine how many levels it has (levelLinks().mapLevelCount).
// Main thread only.
#pragma once
#include <memory>
#include <vector>

#include "economy/economy.h"
#include "engine/core/notification.h"
#include "engine/object/component.h"

namespace pv {

class Engine;
class MapCamera;
class MapLandscape;
class MapLayout;
class MapLevel;

/// What the map's level-selected notification carries: the number of the marker tapped.
struct LevelSelection {
  int number = 0;
};

class LevelMap : public Component {
 public:
  inline static Ref<LevelMap> Instance;
  using LevelSelected = Notification<const void*, const LevelSelection&>;
  /// Raised for every selected level that is not locked.
  inline static LevelSelected onLevelSelected;

  // Scene data.
  std::shared_ptr<const MapLayout> layout;
  /// Entry i is the marker of level i + 1.
  std::vector<Ref<MapLevel>> mapLevels;
  Ref<MapCamera> camera;
  Ref<MapLandscape> landscape;

  int count() const { return int(mapLevels.size()); }
  /// The marker of level `number`, or nullptr.
  MapLevel* getLevel(int number) const;
  /// The highest unlocked level (1 for an empty store); 0 when the map has no markers.
  int newestOpenLevel() const;
  /// Reads the stars and locks again and updates every marker.
  void refresh();
  /// The package's level selection (see above).
  void goToLevel(int number);
  /// The level-selection handler: ignored without an economy, while the pointer is over a widget or
  /// while the menus block clicks; otherwise stores "OpenLevel" (through the economy), reads the
  /// level's header (LevelRecord::getTargetOnLevel), sets the level state to PlayMenu and opens the
  /// level-start popup.
  void openLevelStart(int level);

  bool isClickEnabled() const;
  void setClickEnabled(bool on) { clickEnabled_ = on; }
  /// On the current map; true when there is none (nothing to block).
  static bool getIsClickEnabled();
  static void setIsClickEnabled(bool on);

  /// True when the map is up and nothing on it moves or waits: the host may then sleep until input
  /// or a timer instead of drawing frames. False in every other scene.
  static bool isIdle(Engine& engine);

  /// Instance, notification and hooks back to a fresh process.
  static void resetForTests();

 protected:
  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  MapLevel* markerAt(Vec2 world) const;
  void trackPointer();

  bool clickEnabled_ = true;
  bool cameBackFromWin_ = false;  // "Won" was set: the newly opened marker pops in
  Ref<MapLevel> hovered_, pressed_;
  Subscription<const void*, const LevelSelection&> selectionLink_;
};

}  // namespace pv
