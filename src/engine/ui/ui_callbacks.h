// Lists of callbacks that widgets call (onClick, onValueChanged, ...).
#pragma once
#include <functional>
#include <vector>

namespace pv {

template <class... A>
using UICallbacks = std::vector<std::function<void(A...)>>;

/// Calls every callback of the list. It works on a copy, so a callback may change the list, or
/// destroy the widget that owns it, without breaking the loop.
template <class... A, class... V>
void fireCallbacks(const UICallbacks<A...>& list, V&&... args) {
  if (list.empty()) return;
  UICallbacks<A...> copy = list;
  for (auto& f : copy)
    if (f) f(args...);
}

}  // namespace pv
