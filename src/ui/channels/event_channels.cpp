/*
 * Fills the registry on the first call to eventChannels(), then finds channels by a linear scan of
 * entries_.
 */
#include "ui/channels/event_channels.h"

namespace pv {

EventChannels::EventChannels() {
// Expands the same table that declares the members, so a new row is registered without any edit
// here.
#define PV_REGISTER_EVENT_CHANNEL(field, name, type) add(name, field);
  PV_EVENT_CHANNEL_TABLE(PV_REGISTER_EVENT_CHANNEL)
#undef PV_REGISTER_EVENT_CHANNEL
  add("goBack", goBack);
}

EventChannels& eventChannels() {
  // Never destroyed: listeners may still be removing themselves while the process ends.
  static EventChannels* channels = new EventChannels();
  return *channels;
}

const EventChannels::Entry* EventChannels::entry(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

size_t EventChannels::listenerCount(std::string_view name) const {
  const Entry* e = entry(name);
  return e ? e->listeners() : 0;
}

void EventChannels::dropAllListeners() {
  // Only the listener lists are emptied; the entries stay registered.
  for (Entry& e : entries_) e.clear();
}

}  // namespace pv
