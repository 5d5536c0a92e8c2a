// Event channels: shared assets, one per named event, that any code or control may raise and any
// number of listeners may hear (the village scenes, the wheel, the daily spin and the sound player
// talk only through them).
//
// A channel holds no state and no history: `raiseEvent` calls the listeners of `onEventRaised` at
// once, on the calling thread, in the order they subscribed, and returns. With no listener it does
// nothing; a later listener never hears an earlier raise. Raises may nest (a handler may raise other
// channels before it returns). A handler removed during a raise is not called by it afterwards; one
// added during a raise first hears the next one (the rules of pv::Notification). Handlers do not
// catch errors: an exception ends that raise.
//
// Channels are assets: they live for the whole run, in the registry of event_channels.h, so a
// pointer to one stays valid for the run. Listeners on components subscribe through
// channel_listen.h, which removes them with their component. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/notification.h"
#include "engine/render/texture.h"

namespace pv {

class InteriorPiece;  // a clickable interior piece of the design scene
class VillageRecord;        // a village's state record

/// Base of every channel asset: an identifier given when the asset is made, only read afterwards.
class ChannelAsset {
 public:
  explicit ChannelAsset(std::string guid = {}) : guid_(std::move(guid)) {}
  virtual ~ChannelAsset() = default;
  ChannelAsset(const ChannelAsset&) = delete;
  ChannelAsset& operator=(const ChannelAsset&) = delete;

  const std::string& guid() const { return guid_; }

 private:
  std::string guid_;
};

/// A channel whose listeners take `Args` (none for a void channel).
template <class... Args>
class EventChannel : public ChannelAsset {
 public:
  using ChannelAsset::ChannelAsset;

  /// The listeners; callers may also raise this list directly, with the same effect.
  Notification<Args...> onEventRaised;

  void raiseEvent(Args... value) const { onEventRaised.raise(value...); }
};

using VoidChannel = EventChannel<>;
using BoolChannel = EventChannel<bool>;
using IntChannel = EventChannel<int32_t>;
using FloatChannel = EventChannel<float>;
using StringChannel = EventChannel<const std::string&>;
/// The payload is a picture; copies of a Texture share its pixels.
using SpriteChannel = EventChannel<const Texture&>;
/// The payload is valid during the raise only (the piece is a scene component).
using InteriorPieceChannel = EventChannel<InteriorPiece*>;
using VillageRecordChannel = EventChannel<VillageRecord*>;

}  // namespace pv
