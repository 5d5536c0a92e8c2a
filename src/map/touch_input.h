// TouchInput: the small input helpers that the map and the village use, reading the live
// engine's input (Engine::current()); without an engine they report no touch.
#pragma once

namespace pv {

class TouchInput {
 public:
  /// The finger id of the first touch (0), or −1 when the screen is not touched (and always off a
  /// touch screen, where the pointer is the mouse).
  static int fingerId();
  /// With at least one touch: true when the first touch is in its beginning phase. Without touches:
  /// true in the frame the primary mouse button goes down.
  static bool isTouchDown();
};

}  // namespace pv
