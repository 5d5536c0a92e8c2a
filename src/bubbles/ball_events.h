// `BallEvents::destroyed`: the bubbles' class-wide destroy notification. The destruction of a bubble
// raises it once with the bubble's colour; the level controller listens (to block shooting until the
// field settles) and so do the colour lamps. `BallEvents::thrown` (no arguments) is raised at every
// launch; the boost bar and the character beside the catapult listen. Raising rules:
// engine/core/notification.h.
#pragma once
#include "engine/core/notification.h"
#include "level/item_kind.h"

namespace pv {

using BallDestroyNotification = Notification<ItemColor>;
using BallDestroySubscription = Subscription<ItemColor>;
using BallThrewNotification = Notification<>;
using BallThrewSubscription = Subscription<>;

/// The bubbles' class-wide events.
struct BallEvents {
  /// Raised once per destroyed bubble, with its colour.
  inline static BallDestroyNotification destroyed;
  /// Raised at every launch of a bubble (the extra bubbles of the triple shot included).
  inline static BallThrewNotification thrown;
};

}  // namespace pv
