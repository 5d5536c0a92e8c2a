// `BallEvents::OnDestroy`: the bubbles' class-wide destroy notification. The destruction of a bubble
// raises it once with the bubble's colour; the level controller listens (to block shooting until the
// field settles) and so do the colour lamps.
//
// Handlers run synchronously in subscription order. A handler may subscribe or unsubscribe any
// handler and raise again while it runs: one removed during a raise is not called by it afterwards,
// one added during a raise is first called by the next raise. Whoever subscribes keeps the returned
// `BallDestroySubscription` and lets it go (reset or destruction) before what the handler touches goes
// away. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bubbles/item_kind.h"

namespace pv {

class BallDestroyNotification {
 public:
  using Handler = std::function<void(ItemColor)>;
  /// 0 is never a subscription.
  using Id = uint64_t;

  /// Adds a handler; an empty one is not added (returns 0).
  Id subscribe(Handler handler);
  /// Unknown ids and 0 are ignored.
  void unsubscribe(Id id);
  void raise(ItemColor color) const;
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

/// One subscription, removed when reset, reassigned or destroyed.
class BallDestroySubscription {
 public:
  BallDestroySubscription() = default;
  BallDestroySubscription(BallDestroyNotification& n, BallDestroyNotification::Handler h)
      : n_(&n), id_(n.subscribe(std::move(h))) {}
  BallDestroySubscription(BallDestroySubscription&& o) noexcept : n_(o.n_), id_(o.id_) { o.id_ = 0; }
  BallDestroySubscription& operator=(BallDestroySubscription&& o) noexcept {
    if (this != &o) {
      reset();
      n_ = o.n_;
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  BallDestroySubscription(const BallDestroySubscription&) = delete;
  BallDestroySubscription& operator=(const BallDestroySubscription&) = delete;
  ~BallDestroySubscription() { reset(); }

  void reset() {
    if (n_ && id_) n_->unsubscribe(id_);
    id_ = 0;
  }
  bool active() const { return id_ != 0; }

 private:
  BallDestroyNotification* n_ = nullptr;
  BallDestroyNotification::Id id_ = 0;
};

/// The bubbles' class-wide events.
struct BallEvents {
  /// Raised once per destroyed bubble, with its colour.
  inline static BallDestroyNotification OnDestroy;
};

}  // namespace pv
