// The boosts' pictures: the round orange button each boost sits on, the three boost icons (an extra
// bubble in the queue, the rainbow bubble, the long aiming line), the green check mark of an active
// boost, the gold coin of prices, the red close button and the sunburst behind the shop's icon.
//
// `BoostArt::sprite` paints each the first time it is asked for and keeps it for the run (main
// thread only). Names: boost_button, boost_icon_extra, boost_icon_color, boost_icon_aim, boost_check,
// coin, close_button, sunburst. An unknown name gives BubbleArt's "missing" picture. Pixels: x right,
// y down; every picture is square.
#pragma once
#include <string>

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "level/boost_type.h"

namespace pv::art {

constexpr int kBoostButtonPx = 160;
constexpr int kBoostIconPx = 192;

Image paintBoostButton();
Image paintBoostIcon(BoostType type);
Image paintBoostCheck();
Image paintCoin();
Image paintCloseButton();
/// White rays fading outwards (tinted by whoever draws it).
Image paintSunburst();

}  // namespace pv::art

namespace pv {

class BoostArt {
 public:
  static const Texture& sprite(const std::string& name);
  /// The icon's name for a boost type ("boost_icon_aim").
  static std::string iconName(BoostType type);
};

}  // namespace pv
