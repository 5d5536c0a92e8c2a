// `MenuManager`: opens the popup that belongs to each level state of the "map" and "game" scenes,
// and answers the boosts, the rewarded videos and the map through their hooks while it lives.
//
// One per scene with popups; the latest to wake is `Instance`. The popup fields are handles to
// popup roots (inactive until opened). A field the scene data leaves empty is looked up by the
// popup's object name the first time it is needed ("MenuPlay", "MenuPause", "MenuComplete",
// "MenuGameOver", "MenuCurrencyShop", "PrePlayBanner", "PreFailedBanner", "MenuLifeShop",
// "MenuPurchased", "CongratulationsMenu", "RewardPopup", "MenuBoostShop", "MenuSettings"), so
// windows built in other files plug in by name. `loading` is the first child of "CanvasLoading".
//
// State table (while enabled): PlayMenu → menuPlay; GameOver → menuFailed, the gameOver clip, one
// life taken; PreFailed → preFailedBanner; Pause → menuPause; WinMenu → menuWin; PrePlayBanner →
// prePlayBanner. A missing popup is logged and nothing opens. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "bubbles/boost_flags.h"
#include "engine/object/component.h"
#include "engine/render/texture.h"
#include "level/level_state.h"
#include "play/level_state_notification.h"

namespace pv {

class UIImage;
class UIText;

class MenuManager : public Component {
 public:
  inline static Ref<MenuManager> Instance;

  // ---- Scene data (popup roots) ----
  ObjectHandle menuPlay, menuPause, menuWin, menuFailed, menuCurrencyShop, prePlayBanner, preFailedBanner,
      menuLifeShop, menuPurchased, congratulationsMenu, loading;
  ObjectHandle preWinBanner, rewardPopup, menuBoostShop, menuSettings, menuSettingQuit;
  /// The confirmation's picture and caption, and what they show, indexed as `showPurchased` says.
  Ref<UIImage> purchasedImage;
  Ref<UIText> purchasedText;
  std::vector<Texture> purchasedSprites;
  std::vector<std::string> purchasedCaptions;

  void onStatusChanged(LevelState state);
  /// Activates `menuCurrencyShop` when the scene has one.
  void showCurrencyShop();
  void showLifeShop();
  /// ExtraSwitchBallsBoost uses entry 2, AimBoost entry 1, ColorBallBoost entry 0.
  void showPurchased(BoostType boostType);
  /// Activates `loading` when the scene has it.
  void showLoading();
  /// The close hook a popup calls on its parent's manager (nothing further happens).
  void onMenuClosed(SceneObject&) {}

  /// True while the level-start popup or a shop covers the map.
  bool mapPopupOpen();

  static void resetForTests() { Instance = {}; }

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  SceneObject* popup(ObjectHandle& field, const char* name);
  void open(ObjectHandle& field, const char* name);
  void installHooks();
  LevelStateSubscription status_;
};

}  // namespace pv
