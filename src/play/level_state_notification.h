// `LevelStateMachine::onStatus`: the level state machine's class-wide notification; every handler receives
// the new `LevelState` (see engine/core/notification.h for the raising rules).
#pragma once
#include "engine/core/notification.h"
#include "level/level_state.h"

namespace pv {

using LevelStateNotification = Notification<LevelState>;
using LevelStateSubscription = Subscription<LevelState>;

}  // namespace pv
