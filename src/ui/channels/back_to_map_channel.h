// BackToMapChannel: the asset a back control binds to. Raising it loads the level map.
//
// Registered as the channel "goBack".
#pragma once
#include "engine/core/notification.h"
#include "ui/channels/event_channel.h"

namespace pv {

class BackToMapChannel : public ChannelAsset {
 public:
  using ChannelAsset::ChannelAsset;

  /// Kept for the scene data's bindings; RaiseEvent does not call it.
  Notification<bool> OnEventRaised;

  /// Loads "map" at the start of the next frame, whatever `value` is and whether or not anything
  /// listens. Needs a running engine (logged and ignored without one).
  void RaiseEvent(bool value) const;
};

}  // namespace pv
