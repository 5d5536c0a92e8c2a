// Component: a behaviour attached to a scene object.
//
// The object owns its components. Hooks are called by the scene in the frame order documented in
// engine/app/runtime.h. A component is "active and enabled" when its `enabled` flag is set and its
// object is active in the hierarchy; only then do its frame, physics-step, late and contact hooks run.
// Wake runs once, when the object is first active; start runs once, before the component's first
// frame hook (and before its first physics step). Routines belong to the object (see routine.h).
#pragma once
#include <coroutine>
#include <cstdint>
#include <string>

#include "engine/core/vec2.h"
#include "engine/object/handle.h"

namespace pv {

class SceneObject;
class Scene;
class Collider2D;
class Routine;
struct RoutineId;

/// What a contact hook is told. Valid only during the hook call.
struct Collision {
  SceneObject* other = nullptr;     // the object of the other collider
  Collider2D* otherCollider = nullptr;
  Collider2D* collider = nullptr;   // this object's collider that touched
  Vec2 point;                       // solid contacts: a contact point in world units
  Vec2 normal;                      // solid contacts: from this collider towards the other
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  ObjectHandle objectHandle() const;
  Scene& scene() const;
  bool enabled() const { return enabled_; }
  /// Runs enable/disable hooks when the effective state changes.
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  /// False once the component is removed or its object destroyed (the memory may still exist).
  bool alive() const { return alive_; }

  /// Starts a routine owned by this component's object; it runs at once up to its first wait.
  /// Stopped when the object is destroyed or deactivated. Allowed only while the object is active.
  RoutineId startRoutine(Routine r);
  void stopRoutine(RoutineId id);
  /// Stops every routine started through this component.
  void stopAllRoutines();

 protected:
  friend class SceneObject;
  friend class Scene;
  friend class PhysicsScene;
  virtual void onWake() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onLateFrame() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerBegin(const Collision&) {}
  virtual void onTriggerStay(const Collision&) {}
  virtual void onTriggerEnd(const Collision&) {}
  virtual void onContactBegin(const Collision&) {}
  virtual void onContactStay(const Collision&) {}
  virtual void onContactEnd(const Collision&) {}
  virtual void onAppPause(bool /*paused*/) {}
  virtual void onAppFocus(bool /*focused*/) {}
  virtual void onAppQuit() {}

 private:
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool alive_ = true;
  bool woken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
  uint32_t sceneIndex_ = UINT32_MAX;  // slot in the scene's component list
};

template <class T>
Ref<T>::Ref(T* c) : ptr_(c) {
  if (c) obj_ = static_cast<const Component*>(c)->objectHandle();
}
template <class T>
T* Ref<T>::get() const {
  if (!ptr_ || !obj_) return nullptr;
  return static_cast<const Component*>(ptr_)->alive() ? ptr_ : nullptr;
}

}  // namespace pv
