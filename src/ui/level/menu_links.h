// What the boost buttons and the boost shop ask of the menu manager (`MenuManager`) and of the popup
// script (`PopupActions`), as one process-wide set of hooks.
//
// The menus fill these in when they are built (`menuLinks().showCurrencyShop.set(..., owner)`); until
// then, and as soon as a filler's owner object is destroyed, each hook answers with its safe default
// (listed below), so a level without those menus still sells boosts and closes the shop. Hook rules:
// play/level_links.h. Main thread only.
#pragma once
#include "bubbles/boost_flags.h"
#include "play/level_links.h"

namespace pv {

class BoostShop;
class Scene;
class SceneObject;

struct MenuLinks {
  MenuLinks();

  /// `MenuManager.showPurchased(boostType)`: the confirmation of a bought boost. Default: nothing
  /// (the boost button's own check mark is the confirmation).
  LevelHook<void(BoostType)> showPurchased;
  /// `MenuManager.showCurrencyShop()`: the coin shop. Default: nothing, as the manager does in a
  /// scene without a coin shop.
  LevelHook<void()> showCurrencyShop;
  /// `MenuManager.MenuBoostShop`: the scene's boost-shop window. Default: the first BoostShop of the
  /// scene, inactive ones included; nullptr when there is none.
  LevelHook<BoostShop*(Scene&)> menuBoostShop;
  /// `PopupActions.closeMenu()` on a popup. Default: the sound bank's click, then swish 1, then
  /// the popup is deactivated (what the popup script does for a popup without a special name).
  LevelHook<void(SceneObject& popup)> closeMenu;
};

/// The run's hooks.
MenuLinks& menuLinks();
/// Every hook back to its default (a fresh process, for tests).
void resetMenuLinks();

}  // namespace pv
