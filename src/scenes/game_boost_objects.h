// The boosts of the "game" scene: three round boost buttons in a row at the lower left, above the
// goal icon and the queue, on the canvas "Boosts" — "ExtraSwitchBallsBoost", "ColorBallBoost" and
// "AimBoost" (click them by these names), each with its check mark ("Check") — and the boost shop
// window "MenuBoostShop" on the canvas "BoostShopCanvas" (over everything else), hidden until a
// boost button opens it, with its buttons "BuyBoost" and "CloseMenu".
//
// The shop's prices, titles, descriptions and icons are set here, indexed by BoostType.
// Call it from the "game" scene builder; it needs nothing else of the scene.
#pragma once

namespace pv {
class Scene;
}

namespace popvale {

/// Gems each boost costs, by BoostType.
constexpr int kBoostPriceExtraSwitch = 600;
constexpr int kBoostPriceColorBall = 1200;
constexpr int kBoostPriceAim = 900;

void addBoostObjects(pv::Scene& s);

}  // namespace popvale
