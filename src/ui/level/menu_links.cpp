/*
 * Supplies the fallback behaviour of the menu hooks and holds the single shared set, built on the
 * first call that asks for it.
 */
#include "ui/level/menu_links.h"

#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "sound/sound_bank.h"
#include "ui/level/boost_shop.h"

namespace pv {

namespace {
void closePopupPlainly(SceneObject& popup) {
  if (SoundBank* bank = SoundBank::Instance.get()) {
    bank->playSound(bank->click);
    if (bank->swish.size() > 1) bank->playSound(bank->swish[1]);
  }
  popup.setActive(false);
}
}  // namespace

MenuLinks::MenuLinks()
    : showPurchased([](BoostType) {}),
      showCurrencyShop([] {}),
      menuBoostShop([](Scene& s) { return s.findObjectOfType<BoostShop>(true); }),
      closeMenu(closePopupPlainly) {}

namespace {
MenuLinks& menuLinksStorage() {
  static MenuLinks links;
  return links;
}
}  // namespace

MenuLinks& menuLinks() { return menuLinksStorage(); }

// Assigns into the same static object, so references already taken from `menuLinks()` stay valid
// and see the defaults.
void resetMenuLinks() { menuLinksStorage() = MenuLinks(); }

}  // namespace pv
