// `StatusNotification`: the level state machine's class-wide notification (`GameEvent::OnStatus`),
// a list of handlers that each receive the new `GameState`.
//
// Handlers run synchronously, in subscription order. A handler may subscribe or unsubscribe any
// handler (itself included) and may raise again while it runs: a handler removed during a raise is
// not called by it afterwards, and one added during a raise is first called by the next raise.
// Whoever subscribes owns the returned id and unsubscribes it before what the handler touches goes
// away (components: on disable or destroy; `StatusSubscription` does it on destruction).
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "level/state/game_state.h"

namespace pv {

class StatusNotification {
 public:
  using Handler = std::function<void(GameState)>;
  /// 0 is never a subscription.
  using Id = uint64_t;

  /// Adds a handler; an empty handler is not added (returns 0).
  Id subscribe(Handler handler);
  /// Removes it; unknown ids and 0 are ignored.
  void unsubscribe(Id id);
  /// Calls every handler subscribed when the raise began and still subscribed when its turn comes.
  void raise(GameState state) const;
  size_t listenerCount() const { return entries_.size(); }
  /// Drops every handler (a fresh process, for tests).
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    Id id;
    std::shared_ptr<const Handler> handler;  // shared: a raise keeps it alive while it runs
  };
  bool subscribed(Id id) const;

  std::vector<Entry> entries_;
  Id nextId_ = 1;
};

/// One subscription, removed when this object is reset, reassigned or destroyed. Keep it as a
/// member of the listening component and reset it on disable.
class StatusSubscription {
 public:
  StatusSubscription() = default;
  StatusSubscription(StatusNotification& n, StatusNotification::Handler h) : n_(&n), id_(n.subscribe(std::move(h))) {}
  StatusSubscription(StatusSubscription&& o) noexcept : n_(o.n_), id_(o.id_) { o.id_ = 0; }
  StatusSubscription& operator=(StatusSubscription&& o) noexcept {
    if (this != &o) {
      reset();
      n_ = o.n_;
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  StatusSubscription(const StatusSubscription&) = delete;
  StatusSubscription& operator=(const StatusSubscription&) = delete;
  ~StatusSubscription() { reset(); }

  void reset() {
    if (n_ && id_) n_->unsubscribe(id_);
    id_ = 0;
  }
  bool active() const { return id_ != 0; }

 private:
  StatusNotification* n_ = nullptr;
  StatusNotification::Id id_ = 0;
};

}  // namespace pv
