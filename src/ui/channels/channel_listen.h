// Subscribing a component to an event channel, the way every channel listener does it.
//
//   Subscription<bool> sub_ = listenChannel(ToggleEventChannel, *this, "ToggleEventChannel",
//                                           [this](bool show) { toggle(show); });
//
// The handler runs only while the component is alive: once its object is destroyed (queued or at
// once) the handler is skipped, even in a raise that is already under way, and the subscription
// leaves the channel when the Subscription member is reset or destroyed (in the component's
// onDestroy, or with the component). Keep the returned Subscription as a member.
//
// A channel field left unbound in the scene data is an error of the scene data: it is logged with
// the object's and the field's names and nothing is subscribed, so the game runs on without the
// listener instead of crashing.
#pragma once
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/notification.h"
#include "engine/object/component.h"
#include "engine/object/scene_object.h"
#include "ui/channels/event_channel.h"

namespace pv {

/// Logs that `owner`'s channel field `field` is unbound (when it subscribes or raises).
inline void reportUnboundChannel(const Component& owner, std::string_view field) {
  log::error("channel field {} of '{}' is not bound to a channel", field, owner.object().name());
}

template <class... Args>
Subscription<Args...> listenChannel(EventChannel<Args...>* channel, Component& owner, std::string_view field,
                                    std::type_identity_t<std::function<void(Args...)>> handler) {
  if (!channel) {
    reportUnboundChannel(owner, field);
    return {};
  }
  Ref<Component> self(&owner);
  return Subscription<Args...>(channel->onEventRaised, [self, h = std::move(handler)](Args... value) {
    if (self) h(value...);
  });
}

/// Raises `channel` from `owner`, logging an unbound field instead of crashing.
template <class... Args, class... V>
void raiseChannel(const EventChannel<Args...>* channel, const Component& owner, std::string_view field,
                  V&&... value) {
  if (!channel) {
    reportUnboundChannel(owner, field);
    return;
  }
  channel->raiseEvent(std::forward<V>(value)...);
}

}  // namespace pv
