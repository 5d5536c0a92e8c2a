// SceneObject: a named node of a scene with a tag, a physics layer, an active flag, a transform in a
// parent/child hierarchy, and components.
//
// Ownership: the scene owns every object (create them through Scene::createObject or instantiate);
// an object owns its components. Children are destroyed with their parent. Destruction through
// Scene::destroy is queued to the frame's destruction point; the object tests as none at once.
// Positions are world units, rotations degrees counter-clockwise about the screen normal.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/transform.h"

namespace pv {

class Scene;

class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  // --- identity
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  /// 0–31. Colliders of this object follow the change at once.
  void setLayer(int layer);
  ObjectHandle handle() const { return ObjectHandle(id_); }
  Scene& scene() const { return *scene_; }
  /// Creation serial: orders searches and draws deterministically.
  uint64_t serial() const { return serial_; }
  bool destroyed() const { return destroyed_; }

  // --- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  /// Activating runs wake (first time) and enable hooks down the tree; deactivating runs disable
  /// hooks and stops the routines of every object that becomes inactive.
  void setActive(bool on);

  // --- hierarchy
  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  SceneObject* child(int i) const { return (i >= 0 && i < childCount()) ? children_[i] : nullptr; }
  /// Direct child by name, or a path of names separated by '/'.
  SceneObject* findChild(std::string_view pathOrName) const;
  /// `keepWorld`: keep the world position/rotation/scale (as a reparent in an editor does).
  void setParent(SceneObject* p, bool keepWorld = true);
  int siblingIndex() const;
  void setSiblingIndex(int i);
  bool isChildOf(const SceneObject* ancestor) const;

  // --- transform
  Vec2 localPosition() const { return localPos_; }
  float localRotation() const { return localRot_; }
  Vec2 localScale() const { return localScale_; }
  void setLocalPosition(Vec2 p);
  void setLocalRotation(float deg);
  void setLocalScale(Vec2 s);
  Vec2 position() const { return world().translation(); }
  float rotation() const { return world().rotationDeg(); }
  Vec2 lossyScale() const { return world().scaleFactors(); }
  void setPosition(Vec2 p);
  void setRotation(float deg);
  void translate(Vec2 delta) { setPosition(position() + delta); }
  const Affine& world() const;
  Vec2 transformPoint(Vec2 local) const { return world().apply(local); }
  Vec2 inverseTransformPoint(Vec2 worldP) const { return world().inverse().apply(worldP); }
  /// Increases whenever this object's world transform may have changed (own or an ancestor's move).
  uint64_t transformVersion() const { return worldVersion_; }

  // --- components
  template <class T, class... A>
  T& addComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// Depth-first, this object first; inactive objects only when `includeInactive`.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (auto* ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  /// Removes a component at the frame's destruction point (disable and destroy hooks run then);
  /// it tests as gone at once.
  void removeComponent(Component* c);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  SceneObject(Scene* scene, std::string name, uint64_t serial);
  void attach(std::unique_ptr<Component> c);
  void markWorldDirty();
  void propagateActive(bool becameActive);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool dontDestroyOnLoad_ = false;
  uint64_t serial_;
  ObjectRegistry::Id id_;

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;

  Vec2 localPos_{};
  float localRot_ = 0.f;
  Vec2 localScale_{1.f, 1.f};
  mutable Affine world_{};
  mutable bool worldDirty_ = true;
  uint64_t worldVersion_ = 1;

  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace pv
