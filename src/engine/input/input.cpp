/*
 * Turns queued events into one frame's input state, clearing the per-frame values first while
 * held_ and pos_ carry over from earlier frames.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace pv {

void Input::beginFrame() {
  down_ = up_ = false;
  wheel_ = 0.f;
  keys_.clear();
  text_.clear();
  frame_.clear();
  bool sawDown = false;
  while (!queue_.empty()) {
    InputEvent& e = queue_.front();
    // One frame reports at most one press, so a later one stays queued and everything behind it
    // waits too: Down, Up, Down gives a full click now and the last Down next frame.
    if (e.kind == InputEvent::Kind::PointerDown && (sawDown || down_ || up_)) break;
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        pos_ = e.screen;
        down_ = held_ = true;
        sawDown = true;
        break;
      case InputEvent::Kind::PointerMove: pos_ = e.screen; break;
      case InputEvent::Kind::PointerUp:
        pos_ = e.screen;
        if (held_) up_ = true;
        held_ = false;
        break;
      case InputEvent::Kind::Key: keys_.push_back(e.key); break;
      case InputEvent::Kind::Wheel: wheel_ += e.wheel; pos_ = e.screen; break;
      case InputEvent::Kind::Text: text_ += e.key; break;
    }
    frame_.push_back(std::move(e));
    queue_.pop_front();
  }
}

bool Input::keyDown(std::string_view k) const {
  return std::find(keys_.begin(), keys_.end(), k) != keys_.end();
}

}  // namespace pv
