// PhysicsScene: a scene's physics world plus the table that maps its colliders and bodies back to
// their components. Made by the engine on a scene's first physics use (Scene::physics()).
#pragma once
#include <unordered_map>
#include <vector>

#include "engine/object/handle.h"
#include "engine/physics/physics_world.h"

namespace pv {

class Collider2D;
class Rigidbody2D;
class Scene;
class Engine;

class PhysicsScene : public PhysicsWorld {
 public:
  explicit PhysicsScene(const PhysicsLayers& layers);
  /// The physics of `s`, made on first use.
  static PhysicsScene& of(Scene& s);

  uint64_t add(Collider2D* c);
  void remove(Collider2D* c);
  void add(Rigidbody2D* b);
  void remove(Rigidbody2D* b);
  Collider2D* colliderByUser(uint64_t user) const;
  /// The component behind a query result (none for a collider made outside the components).
  Collider2D* component(ColliderId id) const { return colliderByUser(colliderUser(id)); }

  /// One fixed step: transforms moved by code → bodies, Box2D step, bodies → transforms, contact
  /// hooks. Installed as the engine's physics phase.
  void fixedStep(float dt);
  void layerChanged(SceneObject& o);

 private:
  static void dispatch(Component* c, const struct Collision& col, ContactKind k, bool trigger);
  static void deliver(Collider2D* self, Collider2D* other, const ContactEvent& e, bool selfIsA);
  std::vector<Ref<Collider2D>> colliders_;
  std::vector<Ref<Rigidbody2D>> bodies_;
  std::unordered_map<uint64_t, Ref<Collider2D>> byUser_;
  uint64_t nextUser_ = 1;
};

/// Installs the physics factory, step phase and layer hook into an engine.
void installPhysics(Engine& e);

}  // namespace pv
