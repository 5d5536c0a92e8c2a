/*
 * Keeps a scene node's tree links, active state, components and cached world transform consistent.
 * Local position, rotation and scale are the stored truth; each change marks the subtree dirty,
 * and world() rebuilds matrices on demand through the parents. Changes of activity or parent
 * compare the effective state before and after, and run hooks down the tree only if it flipped and
 * the scene is not being built.
 */
#include "engine/object/scene_object.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace pv {

SceneObject::SceneObject(Scene* scene, std::string name, uint64_t serial)
    : scene_(scene), name_(std::move(name)), serial_(serial) {
  id_ = ObjectRegistry::add(this);
}

SceneObject::~SceneObject() { ObjectRegistry::retire(id_); }

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::setLayer(int layer) {
  layer_ = std::clamp(layer, 0, 31);
  scene_->engine().notifyLayerChanged(*this);
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  scene_->registerComponent(raw);
}

void SceneObject::removeComponent(Component* c) {
  if (!c || !c->alive_ || c->object_ != this) return;
  c->alive_ = false;
  // Only flagged and queued here: the component stays in components_, so loops over that list must
  // test alive_.
  scene_->removedComps_.push_back(c);
}

void SceneObject::setActive(bool on) {
  if (activeSelf_ == on || destroyed_) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = on;
  bool nowActive = activeInHierarchy();
  // Switching on a child of an inactive parent changes only its own flag: both states are false,
  // so no hook runs.
  if (wasActive != nowActive && !scene_->building()) propagateActive(nowActive);
}

void SceneObject::propagateActive(bool becameActive) {
  if (becameActive) {
    scene_->wakeObject(this);
    // Children whose own flag is off were inactive before and stay so.
    for (size_t i = 0; i < children_.size(); ++i)
      if (children_[i]->activeSelf_) children_[i]->propagateActive(true);
  } else {
    for (auto& c : components_)
      if (c->alive_ && c->enabledCalled_) {
        // Cleared before the hook, so a nested deactivation from inside onDisable cannot run it
        // twice.
        c->enabledCalled_ = false;
        c->onDisable();
      }
    scene_->engine().routines().stopOwnedBy(handle());
    // Indexed because a hook further down may append to children_ and invalidate iterators.
    for (size_t i = 0; i < children_.size(); ++i)
      if (children_[i]->activeSelf_) children_[i]->propagateActive(false);
  }
}

SceneObject* SceneObject::findChild(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    // With no slash left, substr takes the whole rest. "a/b" looks up "a", then "b"; "a/" ends at
    // "a".
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto* ch : cur->children_)
      if (!ch->destroyed_ && ch->name_ == part) {
        next = ch;
        break;
      }
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // An empty path never leaves this object and is reported as not found.
  return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

void SceneObject::setParent(SceneObject* p, bool keepWorld) {
  // Refusing a descendant as parent keeps the tree free of cycles, on which every walk up parent_
  // relies to end.
  if (p == parent_ || p == this || (p && p->isChildOf(this))) return;
  if (p && &p->scene() != scene_) {
    log::warn("setParent: '{}' and '{}' are in different scenes", name_, p->name_);
    return;
  }
  // Copied before the links change, because world() depends on the parent.
  Affine w = world();
  bool wasActive = activeInHierarchy();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = p;
  if (p) p->children_.push_back(this);
  if (keepWorld) {
    // Solves parent * local = w. With an unrotated, unscaled parent at x = 10, an object at world
    // x = 12 gets local x = 2.
    Affine local = p ? p->world().inverse() * w : w;
    localPos_ = local.translation();
    localRot_ = local.rotationDeg();
    localScale_ = local.scaleFactors();
  }
  // Needed without keepWorld too: the same local values now give another world pose.
  markWorldDirty();
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && !scene_->building()) propagateActive(nowActive);
}

int SceneObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void SceneObject::setSiblingIndex(int i) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after the removal: of 4 siblings 3 remain, so index 10 becomes 3, which appends.
  i = std::clamp(i, 0, int(sib.size()));
  sib.insert(sib.begin() + i, this);
}

bool SceneObject::isChildOf(const SceneObject* a) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == a) return true;
  return false;
}

void SceneObject::setLocalPosition(Vec2 p) {
  localPos_ = p;
  markWorldDirty();
}
void SceneObject::setLocalRotation(float deg) {
  localRot_ = deg;
  markWorldDirty();
}
void SceneObject::setLocalScale(Vec2 s) {
  localScale_ = s;
  markWorldDirty();
}

void SceneObject::setPosition(Vec2 p) {
  localPos_ = parent_ ? parent_->world().inverse().apply(p) : p;
  markWorldDirty();
}

void SceneObject::setRotation(float deg) {
  localRot_ = parent_ ? deg - parent_->rotation() : deg;
  markWorldDirty();
}

const Affine& SceneObject::world() const {
  if (worldDirty_) {
    Affine local = Affine::trs(localPos_, localRot_, localScale_);
    world_ = parent_ ? parent_->world() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

void SceneObject::markWorldDirty() {
  ++worldVersion_;
  // A dirty object's descendants are dirty too (a clean read always cleans the ancestors first).
  if (worldDirty_) return;
  worldDirty_ = true;
  for (auto* ch : children_) ch->markWorldDirty();
}

}  // namespace pv
