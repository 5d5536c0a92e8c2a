// Notification<Args...>: a list of handlers raised synchronously, in subscription order (class-wide
// events such as a level's state change or a bubble's destruction).
//
// A handler may subscribe or unsubscribe any handler (itself included) and may raise again while it
// runs: a handler removed during a raise is not called by it afterwards, and one added during a raise
// is first called by the next raise. Whoever subscribes owns the returned id and unsubscribes it
// before what the handler touches goes away (components: on disable or destroy; `Subscription` does
// it on destruction). Main thread only.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pv {

template <class... Args>
class Notification {
 public:
  using Handler = std::function<void(Args...)>;
  /// 0 is never a subscription.
  using Id = uint64_t;

  /// Adds a handler; an empty handler is not added (returns 0).
  Id subscribe(Handler handler) {
    if (!handler) return 0;
    Id id = nextId_++;
    entries_.push_back({id, std::make_shared<const Handler>(std::move(handler))});
    return id;
  }
  /// Removes it; unknown ids and 0 are ignored.
  void unsubscribe(Id id) {
    if (id == 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                   entries_.end());
  }
  /// Calls every handler subscribed when the raise began and still subscribed when its turn comes.
  void raise(Args... args) const {
    // Handlers change the list while we walk it; walk a copy and re-check each before its call.
    std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot)
      if (subscribed(e.id)) (*e.handler)(args...);
  }
  size_t listenerCount() const { return entries_.size(); }
  /// Drops every handler (a fresh process, for tests).
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    Id id;
    std::shared_ptr<const Handler> handler;  // shared: a raise keeps it alive while it runs
  };
  bool subscribed(Id id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  }
  std::vector<Entry> entries_;
  Id nextId_ = 1;
};

/// One subscription, removed when this object is reset, reassigned or destroyed. Keep it as a member
/// of the listening component and reset it on disable.
template <class... Args>
class Subscription {
 public:
  using Source = Notification<Args...>;
  Subscription() = default;
  Subscription(Source& n, typename Source::Handler h) : n_(&n), id_(n.subscribe(std::move(h))) {}
  Subscription(Subscription&& o) noexcept : n_(o.n_), id_(o.id_) { o.id_ = 0; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      reset();
      n_ = o.n_;
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  void reset() {
    if (n_ && id_) n_->unsubscribe(id_);
    id_ = 0;
  }
  bool active() const { return id_ != 0; }

 private:
  Source* n_ = nullptr;
  typename Source::Id id_ = 0;
};

}  // namespace pv
