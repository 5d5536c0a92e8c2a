// `GameEvent::OnStatus`: the level state machine's class-wide notification; every handler receives
// the new `GameState` (see engine/core/notification.h for the raising rules).
#pragma once
#include "engine/core/notification.h"
#include "level/game_state.h"

namespace pv {

using StatusNotification = Notification<GameState>;
using StatusSubscription = Subscription<GameState>;

}  // namespace pv
