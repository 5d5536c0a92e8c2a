// Scene: the set of scene objects loaded together, their components in creation order, and the
// scene's physics world.
//
// Ownership: the scene owns its objects; the engine owns the scene (see scene_manager.h). Objects are
// created with createObject or instantiate; a scene under construction (scene data being built, a
// template being instantiated) wakes nothing until the build ends, then wakes and enables every active
// object of it in creation order. Start hooks run at the engine's start points, before a component's
// first physics step or frame hook. Destruction is queued to applyDestruction(); destroyImmediate runs
// the hooks at once. Either way the object tests as none at once and its memory is released at the
// destruction point, so raw pointers held during the current call stay valid until then.
#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/scene_object.h"
#include "engine/scene/object_template.h"

namespace pv {

class Engine;
class PhysicsWorld;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Engine& engine() const { return engine_; }

  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  /// Builds a copy of the template at `position` (world) under `parent`, then wakes and enables it
  /// (inside this call when no scene build is in progress).
  SceneObject& instantiate(const ObjectTemplate& t, Vec2 position = {}, float rotationDeg = 0.f,
                           SceneObject* parent = nullptr);
  /// Queued destruction of the object and its children.
  void destroy(SceneObject* o);
  /// Destruction once `seconds` of game time have passed.
  void destroy(SceneObject* o, float seconds);
  void destroyImmediate(SceneObject* o);
  /// Keeps the object (a root) alive across scene loads.
  void dontDestroyOnLoad(SceneObject* o);

  /// First active object with this name, or a path "A/B/C" from a root. Creation order.
  SceneObject* find(std::string_view nameOrPath) const;
  /// Same, inactive objects included.
  SceneObject* findAny(std::string_view nameOrPath) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (Component* c : comps_)
      if (c && c->alive() && (includeInactive || c->object().activeInHierarchy()))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : comps_)
      if (c && c->alive() && (includeInactive || c->object().activeInHierarchy()))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  /// Every live object in creation order (roots and children).
  std::vector<SceneObject*> objects() const;
  size_t objectCount() const;

  /// The scene's physics world, made on first use.
  PhysicsWorld& physics();
  /// Per-scene state of a layer above the core (sprite lists, widget registries), made on first use
  /// and released with the scene.
  template <class T>
  T& extension() {
    auto& slot = extensions_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  bool hasPhysics() const;

  /// RAII scope of a build: objects made inside it wake when the outermost scope ends.
  class BuildScope {
   public:
    explicit BuildScope(Scene& s) : s_(s) { ++s_.buildDepth_; }
    ~BuildScope() { s_.endBuild(); }
    BuildScope(const BuildScope&) = delete;

   private:
    Scene& s_;
  };
  bool building() const { return buildDepth_ > 0; }

  // --- frame phases (called by the engine in its documented order)
  void runStarts();
  void runPhysicsStepHooks();
  void runFrameHooks();
  void runLateHooks();
  void applyDestruction();
  void broadcastPause(bool paused);
  void broadcastFocus(bool focused);
  void broadcastQuit();
  /// Tears down every object except survivors (unless `keepSurvivors` is false); survivors are
  /// handed back to move into the next scene.
  std::vector<std::unique_ptr<SceneObject>> unload(bool keepSurvivors = true);
  void adopt(std::vector<std::unique_ptr<SceneObject>> survivors);

 private:
  friend class SceneObject;
  friend class Component;
  void endBuild();
  void registerComponent(Component* c);
  void wakeObject(SceneObject* o);
  void teardown(SceneObject* o, bool runHooks);
  void markDestroyed(SceneObject* o);
  template <class F>
  void forEachLive(F&& f);

  Engine& engine_;
  std::string name_;
  int buildIndex_;
  uint64_t nextSerial_ = 1;
  int buildDepth_ = 0;
  std::vector<SceneObject*> builtObjects_;  // made during the current build, to wake at its end
  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order; null after release
  std::vector<Component*> comps_;                      // creation order; null after release
  std::vector<SceneObject*> destroyQueue_;
  struct Delayed {
    ObjectHandle h;
    double at;
  };
  std::vector<Delayed> delayed_;
  std::vector<Component*> removedComps_;
  bool pendingStarts_ = false;
  bool compsDirty_ = false;
  std::shared_ptr<PhysicsWorld> physics_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;  // shared: the deleter is bound where the world is made
};

}  // namespace pv
