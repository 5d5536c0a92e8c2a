// Input: the pointer (mouse, or the first touch), keys, and whether the pointer is over a widget.
//
// Platform events and scripted ones (tests, --script) go through the same queue: `push` them at any
// time; the engine calls `beginFrame` at the input point of each frame, which applies queued events in
// order. A press and release queued for the same frame both take effect: down and up are then both
// true in that frame. Positions are output pixels (origin top-left); world positions come from the
// main camera.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/vec2.h"

namespace pv {

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Key, Wheel, Text } kind;
  Vec2 screen{};       // pointer events: output pixels
  std::string key{};   // Key: "Escape", "Backspace", "Return"; Text: the typed UTF-8 text
  float wheel = 0.f;   // Wheel: positive away from the user
};

class Input {
 public:
  void push(InputEvent e) { queue_.push_back(std::move(e)); }
  void pointerDown(Vec2 s) { push({InputEvent::Kind::PointerDown, s}); }
  void pointerMove(Vec2 s) { push({InputEvent::Kind::PointerMove, s}); }
  void pointerUp(Vec2 s) { push({InputEvent::Kind::PointerUp, s}); }
  void key(std::string k) { push({InputEvent::Kind::Key, {}, std::move(k)}); }
  void wheel(float amount, Vec2 at) { push({InputEvent::Kind::Wheel, at, {}, amount}); }
  void text(std::string utf8) { push({InputEvent::Kind::Text, {}, std::move(utf8)}); }

  /// Applies the events queued so far. A press and a release arriving in one frame are both reported;
  /// a second press in the same frame waits for the next frame so no press is lost.
  void beginFrame();
  bool pending() const { return !queue_.empty(); }

  /// The host runs on a touch screen (a phone): the pointer is then the first touch, and code that
  /// reads touches rather than the mouse (a press begins touch 0, a release ends it) takes its touch
  /// path. Desktop hosts leave it off; tests may switch it on.
  void setTouchScreen(bool on) { touchScreen_ = on; }
  bool touchScreen() const { return touchScreen_; }
  /// Touches seen this frame: 1 while touch 0 is down, began or ended this frame, else 0; always 0
  /// off a touch screen.
  int touchCount() const { return touchScreen_ && (down_ || held_ || up_) ? 1 : 0; }

  bool pointerDownThisFrame() const { return down_; }
  bool pointerHeld() const { return held_; }
  bool pointerUpThisFrame() const { return up_; }
  Vec2 pointerScreen() const { return pos_; }
  /// World position of the pointer through the main camera (set by the engine each frame).
  Vec2 pointerWorld() const { return toWorld_ ? toWorld_(pos_) : pos_; }
  bool keyDown(std::string_view k) const;
  float wheelDelta() const { return wheel_; }
  /// Text typed this frame (UTF-8), for the focused input field.
  const std::string& typedText() const { return text_; }
  /// True when the pointer is over an interactable widget (the UI layer answers).
  bool pointerOverUI() const { return overUi_ ? overUi_(pos_) : false; }
  bool pointerOverUIAt(Vec2 screen) const { return overUi_ ? overUi_(screen) : false; }

  void setWorldMapper(std::function<Vec2(Vec2)> f) { toWorld_ = std::move(f); }
  void setOverUiTest(std::function<bool(Vec2)> f) { overUi_ = std::move(f); }
  /// Events applied this frame, in order (the UI layer dispatches clicks from them).
  const std::vector<InputEvent>& frameEvents() const { return frame_; }

 private:
  std::deque<InputEvent> queue_;
  std::vector<InputEvent> frame_;
  std::vector<std::string> keys_;
  std::string text_;
  bool down_ = false, held_ = false, up_ = false;
  bool touchScreen_ = false;
  float wheel_ = 0.f;
  Vec2 pos_{};
  std::function<Vec2(Vec2)> toWorld_;
  std::function<bool(Vec2)> overUi_;
};

}  // namespace pv
