// Handles: references to scene objects and components that outlive a frame.
//
// A handle is a generational id. It tests false as soon as its object is destroyed (queued or
// immediate), even before the memory is released at the frame's destruction point. Never keep a raw
// pointer to an object or component across frames; keep a handle and test it.
#pragma once
#include <cstdint>
#include <vector>

namespace pv {

class SceneObject;
class Component;

/// Slot table behind every handle. Process-wide: slots are recycled with a new generation, so a handle
/// from a finished run or scene can never reach a new object.
class ObjectRegistry {
 public:
  struct Id {
    uint32_t index = 0;
    uint32_t gen = 0;  // 0 is never a live generation
  };
  static Id add(SceneObject* obj);
  /// Ends the id's life now; the object's memory is released later by its scene.
  static void retire(Id id);
  static SceneObject* lookup(Id id) {
    auto& s = slots();
    if (id.gen == 0 || id.index >= s.size()) return nullptr;
    const Slot& slot = s[id.index];
    return slot.gen == id.gen ? slot.obj : nullptr;
  }

 private:
  struct Slot {
    SceneObject* obj = nullptr;
    uint32_t gen = 1;
  };
  static std::vector<Slot>& slots();
  static std::vector<uint32_t>& freeList();
};

/// Weak reference to a scene object.
class ObjectHandle {
 public:
  ObjectHandle() = default;
  explicit ObjectHandle(ObjectRegistry::Id id) : id_(id) {}
  SceneObject* get() const { return ObjectRegistry::lookup(id_); }
  SceneObject* operator->() const { return get(); }
  SceneObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectHandle& o) const { return id_.index == o.id_.index && id_.gen == o.id_.gen; }
  ObjectRegistry::Id id() const { return id_; }

 private:
  ObjectRegistry::Id id_{};
};

/// Weak reference to a component of type T: false once the component is removed or its object
/// destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c);  // NOLINT: implicit from a live component, like a plain pointer
  T* get() const;
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return ptr_ == o.ptr_ && obj_ == o.obj_; }
  bool operator==(const T* p) const { return get() == p; }
  ObjectHandle object() const { return obj_; }

 private:
  ObjectHandle obj_;
  T* ptr_ = nullptr;
};

}  // namespace pv
