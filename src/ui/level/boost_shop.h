// `BoostShop`: the purchase window of a boost. A boost button opens it with `setBoost(type, buy)`;
// the window shows the boost's icon, title, description and price in gems, and its buy button
// (`buyBoost`) either sells the boost or, when the player is short of gems, sends the player to the
// coin shop without taking anything.
//
// Sits on the window's root object (inactive until a boost button opens it; the component's calls
// work while it is inactive). The lists are scene data indexed by `BoostType`; a type without an
// entry in every list is not offered (logged). Closing goes through menuLinks().closeMenu, buying
// to the coin shop through menuLinks().showCurrencyShop. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "bubbles/boost_flags.h"
#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace pv {

class UIImage;
class UIText;

class BoostShop : public Component {
 public:
  /// What a successful purchase does, given the price in gems (charge the player, apply the boost).
  using BuyAction = std::function<void(int price)>;

  // ---- Scene data, indexed by BoostType ----
  std::vector<Texture> icons;
  std::vector<std::string> titles;
  std::vector<std::string> descriptions;
  std::vector<int> prices;  // gems
  Ref<UIImage> icon;
  Ref<UIText> title;
  Ref<UIText> description;
  Ref<UIText> price;

  // ---- State ----
  BoostType boostType = BoostType::ExtraSwitchBallsBoost;
  BuyAction buySuccess;

  /// Opens the window for `type`: click, the window shown, its widgets filled (the price with
  /// thousands separators, "1,200": formatN0 of ui/level/status_label.h), `buy` kept for the buy
  /// button. False (nothing shown) when the scene data has no complete entry for the type.
  bool setBoost(BoostType type, BuyAction buy);
  /// The buy button: click; with fewer gems than the price, the analytics event "Not Enough For
  /// Boost " + type number and the coin shop, and nothing else; otherwise the buy action, the window
  /// closed and "Bought Boost " + type number. Without an economy component nothing can be charged,
  /// so nothing is sold.
  void buyBoost();
  /// The close button.
  void closeMenu();

  /// The price of `type` (0 when the scene data has none).
  int priceOf(BoostType type) const;
  /// True when every list has an entry for `type`.
  bool offers(BoostType type) const;
};

}  // namespace pv
