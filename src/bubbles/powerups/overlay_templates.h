// The overlay objects that sit on a bubble of a special kind (`ItemKind::prefab`): the ice crust and
// the cracked egg of shells, the glow of "light" bubbles, the puff of "cloud" bubbles and the power
// badges ("power_fire", ...).
//
// Each template builds one object with a SpriteRenderer of the overlay's picture, the size of a
// bubble (kOverlaySize world units at scale 1) and sorting order 1, like the bubble itself; the
// bubble's `addPrefab` re-orders it by its applying mode. Overlays have no collider and no tag: tag,
// name and layer searches for bubbles never find them. Main thread only.
#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/object_template.h"

namespace pv::powerups {

/// World size of an overlay's sprite; the same as a bubble's sprite in the game's bubble template.
constexpr float kOverlaySize = 0.72f;

/// The overlay template named `name` (its root object is named `name`); empty for a name that is
/// not an overlay.
ObjectTemplate overlayTemplate(std::string_view name);

/// Every overlay name overlayTemplate knows.
const std::vector<std::string_view>& overlayNames();

}  // namespace pv::powerups
