// WebsiteButton: a button drawn in the world (a sign on the map) that takes a press itself.
//
// Every frame in which the pointer goes down, it tests the pointer's world point (through the main
// camera) against the colliders of its own object and children; on a hit it logs "Button Clicked"
// and calls `onClick`, which the scene data wires to WebsiteLink::open. A press over a widget (an
// open popup, the HUD) belongs to the widget and is not taken.
#pragma once
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/ui/ui_callbacks.h"

namespace pv {

class WebsiteButton : public Component {
 public:
  /// Its own object, taken when the scene starts.
  ObjectHandle definedButton;
  UICallbacks<> onClick;

  /// True when the world point lies on a collider of `definedButton` or its children.
  bool hits(Vec2 world) const;

 protected:
  void onStart() override;
  void onFrame() override;
};

}  // namespace pv
