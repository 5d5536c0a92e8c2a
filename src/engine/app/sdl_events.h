// Turns SDL's window, mouse, touch and key events into engine input and application notifications.
// Call once per frame before Engine::frame(), on the main thread, only when SDL video is initialised.
#pragma once
#include <functional>

#include "engine/core/vec2.h"

namespace pv {

class Engine;

struct SdlEventSink {
  /// Window pixels → output pixels (they differ on high-DPI screens); identity when unset.
  std::function<Vec2(Vec2)> toOutput;
  /// The window was resized, shown, exposed or restored: draw again.
  std::function<void()> invalidate;
  bool minimized = false;
};

/// Applies pending SDL events. With `waitSeconds` > 0 it first sleeps until an event arrives or the
/// time has passed (idle frames). Returns true if any event arrived.
bool pumpSdlEvents(Engine& e, SdlEventSink& sink, double waitSeconds = 0);

}  // namespace pv
