// `BoostButton`: one boost button (extra switch, colour bubble, aim). A tap opens the boost shop for the
// button's boost; a purchase charges the gems (`buyBoost`) and applies the boost (`spendBoost`),
// and the button shows its check mark while the boost is active.
//
// Inside a level (a level controller exists) the shop opens only while the level state is Playing
// or PlayMenu, the check mark is not shown and the catapult bubble carries no powerup; a colour
// boost also needs a bubble on the catapult to turn into the rainbow bubble, or the gems would buy
// nothing. Outside a level the shop always opens.
//
// The colour boost lasts one shot: the button listens to BallEvents::thrown and hides its check
// mark at the next launch. The other two last until the level state machine clears their flags
// (BoostFlags). Enabling the button hides the check mark and shows it again when its flag is
// set. The shop is the one menuLinks().menuBoostShop answers; the confirmation goes through
// menuLinks().showPurchased. Main thread only.
#pragma once
#include "bubbles/ball_events.h"
#include "bubbles/boost_flags.h"
#include "engine/object/component.h"

namespace pv {

class BoostButton : public Component {
 public:
  BoostType boostType = BoostType::ExtraSwitchBallsBoost;
  /// The check mark, shown while the boost is active.
  ObjectHandle check;

  /// The button's action: `setBoost(boostType)`.
  void onClickBoost() { setBoost(boostType); }
  /// Opens the boost shop for `type` when the rules above allow it: click, then the shop with the
  /// purchase `buyBoost`, `showPurchased`, `spendBoost`. True when the shop was opened.
  bool setBoost(BoostType type);
  /// Charges `price` gems through the economy.
  void buyBoost(int price);
  /// Applies a bought boost: `boostActivated`, then the extra-switch flag, the colour bubble on the
  /// catapult, or the aim flag with the catapult's aim glow; then the check mark.
  void spendBoost(BoostType type);
  /// Hides the check mark and stops listening for the next launch.
  void disableCheck();

  bool checkShown() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool mayOpenShop(BoostType type) const;
  void showCheck(bool on);

  BallThrewSubscription threwSub_;
};

}  // namespace pv
