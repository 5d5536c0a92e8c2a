// `LevelHook`: one replaceable call with a fallback, the building block of the game's link tables
// (levelLinks(), adsLinks(), the queue's bubble moves, the map's menu hooks).
//
// A hook starts with its default and is filled in by the component that owns the behaviour, usually
// when it wakes. Given an owner object, the hook lapses back to its default as soon as that object
// is destroyed, so a filler never leaves a dangling hook behind; set without an owner it stays until
// it is set again or cleared. Main thread only.
#pragma once
#include <functional>
#include <utility>

#include "engine/object/handle.h"

namespace pv {

/// One replaceable call with a fallback.
template <class Sig>
class LevelHook;

template <class R, class... A>
class LevelHook<R(A...)> {
 public:
  using Fn = std::function<R(A...)>;
  explicit LevelHook(Fn fallback) : fallback_(std::move(fallback)) {}

  /// Installs `fn`; with an `owner`, only while that object lives. An empty `fn` clears the hook.
  void set(Fn fn, ObjectHandle owner = {}) {
    fn_ = std::move(fn);
    owner_ = owner;
    owned_ = bool(owner);
  }
  /// Back to the default.
  void clear() { set({}); }
  /// True while an installed function (not the default) answers.
  bool installed() const { return fn_ && (!owned_ || owner_); }
  R operator()(A... args) const {
    if (installed()) return fn_(std::forward<A>(args)...);
    return fallback_(std::forward<A>(args)...);
  }

 private:
  Fn fallback_;
  Fn fn_;
  ObjectHandle owner_;
  bool owned_ = false;
};

}  // namespace pv
