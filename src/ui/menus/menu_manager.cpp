/*
 * Turns level states into popups and serves other modules through hooks. While enabled, a
 * subscription feeds state changes to onStatusChanged, which opens popups through open(); that
 * resolves each one by handle or name and raises it above its siblings. On waking, the manager
 * publishes itself as Instance and fills the hooks nobody else holds. The hooks that need the
 * manager keep a Ref to it and test it on each call, so they do nothing harmful once it is gone.
 */
#include "ui/menus/menu_manager.h"

#include <utility>

#include "economy/economy.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "play/level_state_machine.h"
#include "services/ads_links.h"
#include "sound/sound_bank.h"
#include "ui/level/boost_shop.h"
#include "ui/level/menu_links.h"
#include "ui/menus/map_menu_links.h"
#include "ui/menus/menu_economy.h"
#include "ui/menus/popup_actions.h"

namespace pv {

namespace {
// Prefers the popup's own closing action, which may change the level state or scene; plain hiding
// is for popups without the script.
void menuManagerClosePopup(SceneObject& popup) {
  if (auto* script = popup.getComponent<PopupActions>()) {
    script->closeMenu();
    return;
  }
  popup.setActive(false);
}
}  // namespace

namespace {
// A hook that someone alive has already filled (a test's probe, a component of this scene) is
// left alone; a previous scene's manager has lapsed by the time this one wakes.
template <class Hook, class Fn>
void fillMenuHook(Hook& hook, Fn fn, ObjectHandle owner) {
  if (!hook.installed()) hook.set(std::move(fn), owner);
}
}  // namespace

// Resolves a popup on demand and keeps the handle for later calls. A failed search is not
// remembered, so a popup added to the scene later is still found.
SceneObject* MenuManager::popup(ObjectHandle& field, const char* name) {
  if (!field) {
    if (SceneObject* o = scene().findAny(name)) field = o->handle();
  }
  return field.get();
}

namespace {
// A popup opened from another popup (the coin shop from the life shop) must draw over it.
void menuManagerRaise(SceneObject& o) {
  // The last sibling is drawn on top, so the last index is childCount() - 1: with 4 children, 3.
  if (SceneObject* parent = o.parent()) o.setSiblingIndex(parent->childCount() - 1);
  o.setActive(true);
}
}  // namespace

void MenuManager::open(ObjectHandle& field, const char* name) {
  if (SceneObject* o = popup(field, name)) {
    menuManagerRaise(*o);
    return;
  }
  log::warn("menus: the scene has no \"{}\" to open", name);
}

void MenuManager::onWake() {
  Instance = Ref<MenuManager>(this);
  if (!loading) {
    if (SceneObject* canvas = scene().findAny("CanvasLoading"); canvas && canvas->childCount() > 0)
      loading = canvas->child(0)->handle();
  }
  installHooks();
}

void MenuManager::installHooks() {
  // Passed as owner with each hook, which ties the hook to this object.
  ObjectHandle me = object().handle();
  Ref<MenuManager> self(this);
  fillMenuHook(menuLinks().showPurchased, [self](BoostType t) { if (self) self.get()->showPurchased(t); }, me);
  fillMenuHook(menuLinks().showCurrencyShop, [self] { if (self) self.get()->showCurrencyShop(); }, me);
  fillMenuHook(menuLinks().menuBoostShop, 
      [self](Scene& s) -> BoostShop* {
        if (MenuManager* m = self.get())
          if (SceneObject* o = m->popup(m->menuBoostShop, "MenuBoostShop"))
            if (auto* shop = o->getComponent<BoostShop>()) return shop;
        // Reached when the named popup is missing or carries no BoostShop; any shop found in the
        // scene will do.
        return s.findObjectOfType<BoostShop>(true);
      },
      me);
  fillMenuHook(menuLinks().closeMenu, menuManagerClosePopup, me);
  fillMenuHook(adsLinks().rewardPopup, [self]() -> SceneObject* {
    MenuManager* m = self.get();
    return m ? m->popup(m->rewardPopup, "RewardPopup") : nullptr;
  }, me);
  fillMenuHook(adsLinks().closeLifeShop, [self] {
    if (MenuManager* m = self.get())
      if (SceneObject* o = m->popup(m->menuLifeShop, "MenuLifeShop"); o && o->activeSelf()) menuManagerClosePopup(*o);
  }, me);
  fillMenuHook(adsLinks().closeCurrencyShop, [self] {
    if (MenuManager* m = self.get())
      if (SceneObject* o = m->popup(m->menuCurrencyShop, "MenuCurrencyShop"); o && o->activeSelf())
        menuManagerClosePopup(*o);
  }, me);
  fillMenuHook(adsLinks().goOnFailed, [self] {
    if (MenuManager* m = self.get()) {
      if (SceneObject* o = m->popup(m->preFailedBanner, "PreFailedBanner"))
        if (auto* script = o->getComponent<PopupActions>()) return script->goOnFailed();
      log::warn("menus: no out-of-moves offer to continue");
    }
  }, me);
  // The manager opens the level-start popup itself on PlayMenu; the map's own fallback (start the
  // level at once) must not run as well.
  fillMenuHook(mapMenuLinks().levelStartPopup, [](int) {}, me);
  fillMenuHook(mapMenuLinks().clicksBlocked, [self] { return self && self.get()->mapPopupOpen(); }, me);
}

// Goes through popup(), so asking also resolves empty fields by name; a popup missing from the
// scene counts as closed.
bool MenuManager::mapPopupOpen() {
  for (auto [field, name] : {std::pair{&menuPlay, "MenuPlay"}, {&menuCurrencyShop, "MenuCurrencyShop"},
                             {&menuLifeShop, "MenuLifeShop"}, {&menuSettings, "MenuSettings"}})
    if (SceneObject* o = popup(*field, name); o && o->activeSelf()) return true;
  return false;
}

void MenuManager::onEnable() {
  Ref<MenuManager> self(this);
  // Held in status_ so that onDisable can end it; a disabled manager opens nothing on state
  // changes.
  status_ = LevelStateSubscription(LevelStateMachine::onStatus, [self](LevelState st) {
    if (MenuManager* m = self.get()) m->onStatusChanged(st);
  });
}

void MenuManager::onDisable() { status_.reset(); }

void MenuManager::onDestroy() {
  // A newer manager may have taken Instance already, and destroying the older one must not clear
  // it.
  if (Instance.get() == this) Instance = {};
}

void MenuManager::onStatusChanged(LevelState state) {
  switch (state) {
    case LevelState::PlayMenu: open(menuPlay, "MenuPlay"); break;
    case LevelState::GameOver:
      open(menuFailed, "MenuGameOver");
      if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->gameOver);
      // The life is taken here, on entering GameOver, even if the popup is missing; menuEconomy
      // makes sure there is an economy to take it from.
      menuEconomy(scene()).spendLife(1);
      break;
    case LevelState::PreFailed: open(preFailedBanner, "PreFailedBanner"); break;
    case LevelState::Pause: open(menuPause, "MenuPause"); break;
    case LevelState::WinMenu: open(menuWin, "MenuComplete"); break;
    case LevelState::PrePlayBanner: open(prePlayBanner, "PrePlayBanner"); break;
    default: break;
  }
}

// Unlike open(), says nothing in the log when the scene has no such shop.
void MenuManager::showCurrencyShop() {
  if (SceneObject* o = popup(menuCurrencyShop, "MenuCurrencyShop")) menuManagerRaise(*o);
}

void MenuManager::showLifeShop() { open(menuLifeShop, "MenuLifeShop"); }

void MenuManager::showLoading() {
  if (SceneObject* o = loading.get()) o->setActive(true);
}

void MenuManager::showPurchased(BoostType boostType) {
  // Other boost types keep entry 0, the same picture and caption as ColorBallBoost.
  int index = 0;
  switch (boostType) {
    case BoostType::ExtraSwitchBallsBoost: index = 2; break;
    case BoostType::AimBoost: index = 1; break;
    case BoostType::ColorBallBoost: index = 0; break;
    default: break;
  }
  // Picture and caption are checked separately: AimBoost needs two entries in a list, and a list
  // that is too short leaves what was shown before.
  if (UIImage* img = purchasedImage.get(); img && index < int(purchasedSprites.size())) {
    img->texture = purchasedSprites[size_t(index)];
  }
  if (UIText* t = purchasedText.get(); t && index < int(purchasedCaptions.size()))
    t->text = purchasedCaptions[size_t(index)];
  open(menuPurchased, "MenuPurchased");
}

}  // namespace pv
