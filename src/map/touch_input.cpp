#include "map/touch_input.h"

#include "engine/app/engine.h"

namespace pv {

int TouchInput::fingerId() {
  Engine* e = Engine::current();
  return e && e->input().touchCount() > 0 ? 0 : -1;
}

bool TouchInput::isTouchDown() {
  Engine* e = Engine::current();
  // The first touch begins in the frame its press arrives, exactly as the mouse button goes down.
  return e && e->input().pointerDownThisFrame();
}

}  // namespace pv
