// WorldClickable: makes a world object (a map marker, a village building) respond to taps.
//
// The object, or one of its children, needs a collider: the event system finds clickables by a tiny
// overlap query at the pointer's world point through the main camera, when no widget took the press.
// A click is a release over the same clickable that took the press, with the pointer moved at most
// `maxDrag` reference pixels (so dragging the map over a marker does not open it). Where several
// clickables overlap, the highest `priority` wins, then the most recently created object.
#pragma once
#include "engine/object/component.h"
#include "engine/ui/ui_callbacks.h"

namespace pv {

class WorldClickable : public Component {
 public:
  UICallbacks<> onClick;
  int priority = 0;
  float maxDrag = 40.f;  // reference pixels
};

}  // namespace pv
