// BackToMapChannel: the asset a back control binds to. Raising it loads the level map.
//
// Registered as the channel "goBack".
#pragma once
#include "ui/channels/event_channel.h"

namespace pv {

class BackToMapChannel : public ChannelAsset {
 public:
  using ChannelAsset::ChannelAsset;

  /// Loads "map" at the start of the next frame, whatever `value` is; nothing listens to it. Needs a
  /// running engine (logged and ignored without one).
  void raiseEvent(bool value) const;
};

}  // namespace pv
