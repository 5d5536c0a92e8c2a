/*
 * Delivers a component's enable and disable callbacks, and starts its routines under both its
 * object and itself so that either can stop them.
 */
#include "engine/object/component.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

Scene& Component::scene() const { return object_->scene(); }
ObjectHandle Component::objectHandle() const { return object_ ? object_->handle() : ObjectHandle(); }

bool Component::isActiveAndEnabled() const {
  return alive_ && enabled_ && object_ && !object_->destroyed() && object_->activeInHierarchy();
}

// The flag changes at once, but no callback runs while the component is dead or not yet woken, or
// its scene is being built. enabledCalled_ keeps the callbacks paired, and it is updated before
// each one so that a nested setEnabled() sees the new state.
void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!alive_ || !woken_ || object_->scene().building()) return;
  if (on && object_->activeInHierarchy() && !enabledCalled_) {
    enabledCalled_ = true;
    onEnable();
    if (!started_) object_->scene().pendingStarts_ = true;
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    onDisable();
  }
}

RoutineId Component::startRoutine(Routine r) {
  // The object must be active, but enabled_ is not checked: a disabled component can still start a
  // routine.
  if (!object_ || object_->destroyed() || !object_->activeInHierarchy()) {
    log::warn("routine not started: object '{}' is inactive", object_ ? object_->name() : "?");
    return {};
  }
  return object_->scene().engine().routines().start(std::move(r), object_->handle(), this);
}

void Component::stopRoutine(RoutineId id) { object_->scene().engine().routines().stop(id); }

void Component::stopAllRoutines() { object_->scene().engine().routines().stopOwnedBy(this); }

}  // namespace pv
