// Powerup bubbles: a deep night-blue glass orb in a gold ring, showing its power in the middle —
// fire (a flame), grow (a sprout), water (a curling wave), triple (three dots). The power icons
// also exist as overlays: a small badge of the same style that covers a colour bubble's symbol.
#pragma once
#include "engine/render/image.h"
#include "level/item_kind.h"

namespace pv::art {

/// The whole powerup bubble; NONE gives the orb with no icon.
Image paintPowerupBubble(Powerups power);
/// The icon on its badge, transparent around it, kBubblePx square, to lay over a colour bubble.
Image paintPowerupOverlay(Powerups power);

}  // namespace pv::art
