/*
 * Owns a scene's objects and drives their components through wake, enable, start, the per-frame
 * hooks, disable and destroy. objects_ owns every object in one flat list, parents and children
 * alike, while comps_ lists the components that the hook passes walk, each knowing its own slot.
 * Destroying marks and queues an object; applyDestruction later runs the remaining hooks, empties
 * the slots and frees the memory. While a build is open, new objects wait in builtObjects_ and
 * wake together when the outermost build ends.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/core/log.h"

namespace pv {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Normal unloads run the hooks through unload(); this only releases what is left.
  for (auto& o : objects_)
    if (o) engine_.routines().stopOwnedBy(o->handle());
  objects_.clear();
}

PhysicsWorld& Scene::physics() {
  // Created on first use; hasPhysics lets callers check without creating a world.
  if (!physics_) physics_ = engine_.makePhysicsWorld();
  return *physics_;
}

bool Scene::hasPhysics() const { return physics_ != nullptr; }

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
  auto obj = std::unique_ptr<SceneObject>(new SceneObject(this, std::move(name), nextSerial_++));
  SceneObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  }
  // Collected in creation order for endBuild. Outside a build, an object's components wake as they
  // are registered.
  if (buildDepth_ > 0) builtObjects_.push_back(raw);
  return *raw;
}

SceneObject& Scene::instantiate(const ObjectTemplate& t, Vec2 position, float rotationDeg, SceneObject* parent) {
  SceneObject* root;
  {
    BuildScope scope(*this);
    root = &createObject(t.name, parent);
    // Placed before `build` runs, so the build function already sees the final position and
    // rotation.
    root->setPosition(position);
    root->setRotation(rotationDeg);
    if (t.build) t.build(*root);
  }
  return *root;
}

void Scene::endBuild() {
  // Only the outermost build wakes objects: an instantiate inside another's build function lowers
  // the depth from 2 to 1 and returns.
  if (--buildDepth_ > 0) return;
  // Swapped out first because a wake hook may instantiate more, which refills builtObjects_ and
  // runs endBuild again during the loop.
  std::vector<SceneObject*> built;
  built.swap(builtObjects_);
  // Wake first for all, so that subscriptions made on wake exist before anything is raised on start.
  for (SceneObject* o : built)
    if (!o->destroyed_ && o->activeInHierarchy()) wakeObject(o);
}

void Scene::registerComponent(Component* c) {
  // The stored slot lets a removed component be found in comps_ without a search.
  c->sceneIndex_ = uint32_t(comps_.size());
  comps_.push_back(c);
  if (buildDepth_ == 0 && c->object_->activeInHierarchy()) wakeObject(c->object_);
}

// Can be called repeatedly on the same object: woken_ and enabledCalled_ keep finished hooks from
// running again. Each component is enabled right after its own wake, before the next component
// wakes.
void Scene::wakeObject(SceneObject* o) {
  // Index loop: a hook may add components to this object.
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    if (!c->alive_ || o->destroyed_) continue;
    // An earlier hook may have switched the object off; the remaining components then stay unwoken
    // for a later call.
    if (!o->activeInHierarchy()) return;
    if (!c->woken_) {
      c->woken_ = true;
      c->onWake();
    }
    // Everything is checked again because onWake may have disabled the component or destroyed its
    // object.
    if (c->alive_ && c->enabled_ && !c->enabledCalled_ && o->activeInHierarchy() && !o->destroyed_) {
      c->enabledCalled_ = true;
      c->onEnable();
    }
    if (!c->started_) pendingStarts_ = true;
  }
}

void Scene::runStarts() {
  if (!pendingStarts_) return;
  // Cleared before the loop, so components woken by a start hook can set it again. The loop also
  // reads the live size and reaches those added during the pass.
  pendingStarts_ = false;
  for (size_t i = 0; i < comps_.size(); ++i) {
    Component* c = comps_[i];
    if (!c || c->started_ || !c->woken_) continue;
    if (!c->isActiveAndEnabled()) {
      pendingStarts_ = true;  // starts later, when enabled
      continue;
    }
    // Set before the call, so the hook cannot be entered a second time for this component.
    c->started_ = true;
    c->onStart();
  }
}

template <class F>
void Scene::forEachLive(F&& f) {
  // The count is fixed on entry, so components added by a hook wait for the next pass. Indexing
  // survives the list growing, and removed components leave null slots. The list must not shrink
  // during a pass, so applyDestruction and unload must not be called from these hooks.
  size_t n = comps_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = comps_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) f(c);
  }
}

void Scene::runPhysicsStepHooks() { forEachLive([](Component* c) { c->onPhysicsStep(); }); }
void Scene::runFrameHooks() { forEachLive([](Component* c) { c->onFrame(); }); }
void Scene::runLateHooks() { forEachLive([](Component* c) { c->onLateFrame(); }); }

void Scene::broadcastPause(bool paused) {
  forEachLive([paused](Component* c) { c->onAppPause(paused); });
}
void Scene::broadcastFocus(bool focused) {
  forEachLive([focused](Component* c) { c->onAppFocus(focused); });
}
void Scene::broadcastQuit() {
  forEachLive([](Component* c) { c->onAppQuit(); });
}

void Scene::markDestroyed(SceneObject* o) {
  // Marking covers the whole subtree, so a marked object needs no second visit.
  if (o->destroyed_) return;
  o->destroyed_ = true;
  ObjectRegistry::retire(o->id_);
  for (auto* ch : o->children_) markDestroyed(ch);
}

void Scene::destroy(SceneObject* o) {
  if (!o || o->destroyed_ || &o->scene() != this) return;
  // Hooks see the object as active until the destruction point; handles see it as gone now.
  std::vector<SceneObject*> tree{o};
  // The vector serves as its own work queue: children are appended while the index moves on, until
  // the whole tree is listed.
  for (size_t i = 0; i < tree.size(); ++i)
    for (auto* ch : tree[i]->children_) tree.push_back(ch);
  for (auto* t : tree) {
    t->destroyed_ = true;
    ObjectRegistry::retire(t->id_);
  }
  // Only the top object is queued; its descendants are gathered again when memory is released.
  destroyQueue_.push_back(o);
}

void Scene::destroy(SceneObject* o, float seconds) {
  if (!o || o->destroyed_) return;
  // A handle is kept, not a pointer, because the object may be gone before its time. At time 10
  // with 2.5 seconds, it is destroyed by the first applyDestruction at 12.5 or later.
  delayed_.push_back({o->handle(), engine_.time().time + seconds});
}

void Scene::destroyImmediate(SceneObject* o) {
  if (!o || &o->scene() != this) return;
  // An object already queued by destroy still gets its hooks now, and its old queue entry is
  // removed so that it is listed once.
  bool queued = o->destroyed_;
  if (!queued) markDestroyed(o);
  teardown(o, true);
  if (queued) destroyQueue_.erase(std::remove(destroyQueue_.begin(), destroyQueue_.end(), o), destroyQueue_.end());
  destroyQueue_.push_back(o);  // memory released at the destruction point
}

void Scene::teardown(SceneObject* o, bool runHooks) {
  // Children first so a parent's destroy hook can still rely on nothing below it running.
  for (size_t i = 0; i < o->children_.size(); ++i) teardown(o->children_[i], runHooks);
  // All components are disabled before any gets onDestroy, so a destroy hook finds its siblings
  // still alive but already disabled. The flag is cleared before the call to keep onDisable from
  // running twice.
  for (auto& c : o->components_) {
    if (runHooks && c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->onDisable();
    }
  }
  for (auto& c : o->components_) {
    if (runHooks && c->woken_ && c->alive_) c->onDestroy();
    c->alive_ = false;
    c->woken_ = false;  // hooks never run twice
  }
  engine_.routines().stopOwnedBy(ObjectHandle(o->id_));
}

// Handles due delays first, then removed components, then queued objects. It compacts comps_ and
// frees objects, so it belongs between hook passes, not inside one.
void Scene::applyDestruction() {
  double now = engine_.time().time;
  for (size_t i = 0; i < delayed_.size();) {
    if (!delayed_[i].h) {
      delayed_.erase(delayed_.begin() + i);
    } else if (delayed_[i].at <= now) {
      SceneObject* o = delayed_[i].h.get();
      delayed_.erase(delayed_.begin() + i);
      // This only queues the object; the code below releases it in the same call.
      destroy(o);
    } else {
      ++i;
    }
  }

  for (Component* c : removedComps_) {
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->onDisable();
    }
    if (c->woken_) c->onDestroy();
    c->woken_ = false;
    engine_.routines().stopOwnedBy(c);
    // The slot is cleared only if it still holds this component, since a stored index may be out
    // of date.
    if (c->sceneIndex_ < comps_.size() && comps_[c->sceneIndex_] == c) comps_[c->sceneIndex_] = nullptr;
    compsDirty_ = true;
  }
  removedComps_.clear();

  if (destroyQueue_.empty()) {
    // With no objects to free, the list is compacted only if a component was removed, and every
    // slot number is then rewritten.
    if (compsDirty_) {
      comps_.erase(std::remove(comps_.begin(), comps_.end(), nullptr), comps_.end());
      for (size_t i = 0; i < comps_.size(); ++i) comps_[i]->sceneIndex_ = uint32_t(i);
      compsDirty_ = false;
    }
    return;
  }
  // Hooks may queue more destruction: loop until the queue is empty.
  std::vector<SceneObject*> released;
  while (!destroyQueue_.empty()) {
    // Hooks run by teardown may push to destroyQueue_, so the loop walks a separate list.
    std::vector<SceneObject*> q;
    q.swap(destroyQueue_);
    for (SceneObject* o : q) {
      teardown(o, true);  // idempotent: hooks that already ran do not run again
      released.push_back(o);
    }
  }
  // Collect each released tree; detach roots from surviving parents.
  std::vector<SceneObject*> all;
  for (SceneObject* o : released) {
    // A surviving parent must drop its pointer before the child is freed. A destroyed parent is
    // released as well, so its list is left alone.
    if (o->parent_ && !o->parent_->destroyed_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
      o->parent_ = nullptr;
    }
    std::vector<SceneObject*> tree{o};
    for (size_t i = 0; i < tree.size(); ++i)
      for (auto* ch : tree[i]->children_) tree.push_back(ch);
    all.insert(all.end(), tree.begin(), tree.end());
  }
  // Destroying a child and then its parent lists the child twice, once by itself and once in the
  // parent's tree. Sorting removes such repeats and allows the binary search below.
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  // comps_ holds raw pointers, so the slots are emptied while the components still exist.
  for (SceneObject* o : all)
    for (auto& c : o->components_)
      if (c->sceneIndex_ < comps_.size() && comps_[c->sceneIndex_] == c.get()) comps_[c->sceneIndex_] = nullptr;
  comps_.erase(std::remove(comps_.begin(), comps_.end(), nullptr), comps_.end());
  for (size_t i = 0; i < comps_.size(); ++i) comps_[i]->sceneIndex_ = uint32_t(i);
  compsDirty_ = false;
  // Release memory: objects_ owns them.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [&](const std::unique_ptr<SceneObject>& p) {
                                  return std::binary_search(all.begin(), all.end(), p.get());
                                }),
                 objects_.end());
}

void Scene::dontDestroyOnLoad(SceneObject* o) {
  if (!o) return;
  if (o->parent_) {
    log::warn("dontDestroyOnLoad: '{}' is not a root; its root survives instead", o->name_);
    while (o->parent_) o = o->parent_;
  }
  // unload looks at this flag on roots only, which is why the climb to the root comes first.
  o->dontDestroyOnLoad_ = true;
}

// Tears down every root that does not survive and hands ownership of the survivors to the caller,
// to be passed to the next scene's adopt. With keepSurvivors false, nothing is kept.
std::vector<std::unique_ptr<SceneObject>> Scene::unload(bool keepSurvivors) {
  // Survivors: roots marked to survive, with their trees.
  std::vector<SceneObject*> keep;
  for (auto& o : objects_)
    if (keepSurvivors && o && !o->destroyed_ && !o->parent_ && o->dontDestroyOnLoad_) keep.push_back(o.get());
  auto survives = [&](SceneObject* o) {
    while (o->parent_) o = o->parent_;
    return std::find(keep.begin(), keep.end(), o) != keep.end();
  };
  for (auto& o : objects_)
    if (o && !o->parent_ && !survives(o.get())) {
      if (!o->destroyed_) markDestroyed(o.get());
      teardown(o.get(), true);
    }
  // Hooks may have queued more; those trees are torn down already (they belong to dying roots) or
  // belong to survivors, which keep their queue entries in the next scene.
  std::vector<std::unique_ptr<SceneObject>> out;
  for (auto& o : objects_)
    if (o && survives(o.get()) && !o->destroyed_) out.push_back(std::move(o));
  // The old slots vanish with comps_; UINT32_MAX fails the bounds checks elsewhere until adopt
  // assigns new ones.
  for (auto& p : out)
    for (auto& c : p->components_) c->sceneIndex_ = UINT32_MAX;
  objects_.clear();
  comps_.clear();
  destroyQueue_.clear();
  return out;
}

void Scene::adopt(std::vector<std::unique_ptr<SceneObject>> survivors) {
  for (auto& o : survivors) {
    o->scene_ = this;
    // Survivors take new serials from this scene's counter, in the order they arrive.
    o->serial_ = nextSerial_++;
    // Only slots are reassigned. The hook flags stay as they were, so components that have already
    // woken or started do not do so again.
    for (auto& c : o->components_)
      if (c->alive_) {
        c->sceneIndex_ = uint32_t(comps_.size());
        comps_.push_back(c.get());
      }
    objects_.push_back(std::move(o));
  }
}

// Leaves out objects that are marked destroyed but still waiting for their memory to be released.
std::vector<SceneObject*> Scene::objects() const {
  std::vector<SceneObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (o && !o->destroyed_) out.push_back(o.get());
  return out;
}

size_t Scene::objectCount() const {
  size_t n = 0;
  for (auto& o : objects_)
    if (o && !o->destroyed_) ++n;
  return n;
}

namespace {
// In "a/b/c" the first part may match an object at any depth, not just a root, and "b/c" is then
// looked up below it. If that fails, the search goes on to the next object named "a".
SceneObject* findImpl(const std::vector<std::unique_ptr<SceneObject>>& objs, std::string_view path, bool activeOnly) {
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    for (auto& o : objs)
      if (o && !o->destroyed() && o->name() == path && (!activeOnly || o->activeInHierarchy())) return o.get();
    return nullptr;
  }
  std::string_view root = path.substr(0, slash);
  std::string_view rest = path.substr(slash + 1);
  for (auto& o : objs)
    if (o && !o->destroyed() && o->name() == root && (!activeOnly || o->activeInHierarchy()))
      if (SceneObject* c = o->findChild(rest); c && (!activeOnly || c->activeInHierarchy())) return c;
  return nullptr;
}
}  // namespace

SceneObject* Scene::find(std::string_view p) const { return findImpl(objects_, p, true); }
SceneObject* Scene::findAny(std::string_view p) const { return findImpl(objects_, p, false); }

SceneObject* Scene::findWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o && !o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (o && !o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

}  // namespace pv
