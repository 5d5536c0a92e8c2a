// `RemovalMarker`: the destroy-in-progress marker. An effect that is removing a bubble (or
// an effect object itself) carries it until the removal is done; the end of a shot waits until no
// active object carries one. It holds nothing and does nothing.
#pragma once
#include "engine/object/component.h"

namespace pv {

class RemovalMarker : public Component {};

/// Adds the marker to `o` unless it already carries one.
inline void markWaitingForDestroy(SceneObject& o);

}  // namespace pv

#include "engine/object/scene_object.h"

inline void pv::markWaitingForDestroy(SceneObject& o) {
  if (!o.getComponent<RemovalMarker>()) o.addComponent<RemovalMarker>();
}
