#include "level/controller/ball_destroy_notification.h"

#include <algorithm>

namespace pv {

BallDestroyNotification::Id BallDestroyNotification::subscribe(Handler handler) {
  if (!handler) return 0;
  Id id = nextId_++;
  entries_.push_back({id, std::make_shared<const Handler>(std::move(handler))});
  return id;
}

void BallDestroyNotification::unsubscribe(Id id) {
  if (id == 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                 entries_.end());
}

bool BallDestroyNotification::subscribed(Id id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

void BallDestroyNotification::raise(ItemColor color) const {
  // Handlers change the list while we walk it; walk a copy and re-check each before its call.
  std::vector<Entry> snapshot = entries_;
  for (const Entry& e : snapshot)
    if (subscribed(e.id)) (*e.handler)(color);
}

}  // namespace pv
