// Pin: a bar the player pulls out of the rock. A tap starts a slide: the pin steps by
// `moveSpeed` × `vector2Translation` (in its own axes) every 0.01 s until one of its limits on
// its local position stops it, and the pin object is removed `timeToDestroyObject` seconds after
// the first tap, stopped or not. A stop reverses the direction and makes the pin tappable again.
//
// Limits (local position, scene units): a value of 0 means "no limit on that side". They are
// tested after each step in the order maxX, minX, maxY, minY; the first that applies stops it.
// The step does not depend on the frame time; with the engine's 60 Hz frames a 0.01 s wait lasts
// one frame, so a pin makes one step per frame.
//
// Two tap paths do the same thing: the widget event system's click on the pin (its
// WorldClickable, also what a script's {"click": "<pin name>"} uses) and a press on the pin's own
// collider. A finger's press and its release would otherwise be two taps; the press path claims
// the gesture and the click that ends it is not counted again.
//
// The pin's object needs a collider (for both paths); moving it by transform teleports its body.
#pragma once
#include "engine/core/vec2.h"
#include "engine/object/component.h"

namespace pv::riddles {

class Pin : public Component {
 public:
  Vec2 vector2Translation{0.f, 0.f};
  float moveSpeed = 0.1f;
  float minXPosition = 0.f, maxXPosition = 0.f, minYPosition = 0.f, maxYPosition = 0.f;
  float timeToDestroyObject = 1.0f;  // seconds of game time
  bool isClicked = false;

  /// The seconds between two steps.
  static constexpr float kStepSeconds = 0.01f;

  /// Negates both components of `v` in place.
  static void reverseDirection(Vec2& v) { v = {-v.x, -v.y}; }

  /// A tap from either path: starts a slide unless one is in progress.
  void onTap();
  /// The widget event system's click (a release over the pin).
  void onPointerClick();
  /// A press that lands on the pin's collider.
  void onMouseDown();
  /// True once the pin has been tapped at least once (its removal is scheduled).
  bool pulled() const { return pulled_; }

 protected:
  void onFrame() override;

 private:
  bool limitReached() const;
  bool pulled_ = false;
  bool pressClaimed_ = false;  // this gesture's press already pulled: ignore its click
};

}  // namespace pv::riddles
