// What the level map and the menus of the map scene ask of each other, as one process-wide set of
// hooks (rules: level/level_hook.h). The menus sit below the map, so the table lives here and the
// map reads and fills it:
//   clicksBlocked    filled by the menu manager: true while one of its popups covers the map, and
//                    then marker clicks (and dragging the map) are off. Default false.
//   levelStartPopup  filled by the menu manager: opens the level-start popup for a level (the map
//                    has already set the level state to PlayMenu). While none is installed the map
//                    starts the level at once (level_map.h).
//   isLevelOpen      filled by the level map: the marker of that level exists and is not locked.
//                    Default false (no map).
// Main thread only.
#pragma once
#include "level/level_hook.h"

namespace pv {

struct MapMenuLinks {
  LevelHook<bool()> clicksBlocked{[] { return false; }};
  LevelHook<void(int level)> levelStartPopup{[](int) {}};
  LevelHook<bool(int level)> isLevelOpen{[](int) { return false; }};
};

/// The run's hooks.
MapMenuLinks& mapMenuLinks();
/// Every hook back to its default (a fresh process, for tests).
void resetMapMenuLinks();

}  // namespace pv
