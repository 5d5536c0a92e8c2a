/*
 * Runs the boost purchase window. setBoost fills the widgets and stores the type and the buy
 * action, and buyBoost later reads both back, so setBoost has to come first. The window takes no
 * gems itself: it checks the balance and passes the price to the action, which does the charging.
 * Both the buy and the close button end in menuLinks().closeMenu.
 */
#include "ui/level/boost_shop.h"

#include "economy/economy.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/services.h"
#include "sound/sound_bank.h"
#include "ui/level/menu_links.h"
#include "ui/level/status_label.h"

namespace pv {

namespace {
void boostShopClick() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->click);
}
}  // namespace

bool BoostShop::offers(BoostType type) const {
  // All lists are checked because scene data may fill them unevenly: with three prices but two
  // titles, type 2 is refused, and setBoost can then index each list without further checks.
  const size_t i = size_t(type);
  return i < icons.size() && i < titles.size() && i < descriptions.size() && i < prices.size();
}

int BoostShop::priceOf(BoostType type) const { return size_t(type) < prices.size() ? prices[size_t(type)] : 0; }

bool BoostShop::setBoost(BoostType type, BuyAction buy) {
  if (!offers(type)) {
    log::error("boost shop: no icon, title, description and price for boost {}", int(type));
    return false;
  }
  boostShopClick();
  boostType = type;
  object().setActive(true);
  const size_t i = size_t(type);
  if (UIImage* img = icon.get()) img->texture = icons[i];
  if (UIText* t = title.get()) t->text = titles[i];
  if (UIText* t = description.get()) t->text = descriptions[i];
  if (UIText* t = price.get()) t->text = formatN0(prices[i]);
  // Replaces the action of an earlier opening, so the buy button serves the latest caller.
  buySuccess = std::move(buy);
  return true;
}

void BoostShop::buyBoost() {
  boostShopClick();
  const int cost = priceOf(boostType);
  // Cost and number are taken before the action runs, since reopening the window would change
  // boostType and the report would name the wrong boost.
  const std::string number = std::to_string(int(boostType));
  // An exact balance is enough: 100 gems buy a boost priced 100, 99 lead to the currency shop. The
  // buy action stays stored for another try.
  if (Economy::gems < cost) {
    platform().analytics->report("Not Enough For Boost " + number);
    menuLinks().showCurrencyShop();
    return;
  }
  // Spending goes through the economy component; without one the gems could not be taken, and a
  // boost handed out anyway would be free.
  if (!Economy::Instance) {
    log::error("boost shop: no economy component, boost {} not sold", int(boostType));
    return;
  }
  if (!buySuccess) {
    log::error("boost shop: boost {} has no buy action, not sold", int(boostType));
    return;
  }
  // The action may reopen this window with another action; call a copy.
  BuyAction buy = buySuccess;
  buy(cost);
  menuLinks().closeMenu(object());
  platform().analytics->report("Bought Boost " + number);
}

void BoostShop::closeMenu() { menuLinks().closeMenu(object()); }

}  // namespace pv
