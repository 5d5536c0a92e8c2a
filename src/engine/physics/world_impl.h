// Internal state of a PhysicsWorld (not for use outside engine/physics).
//
// Every fixture's user data holds its collider's slot index. Each static collider owns a static
// b2Body of its own, so that teleporting it is a plain SetTransform. A disabled collider has no
// fixture. Touching pairs are tracked by collider serial (creation order), never by pointer.
#pragma once
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/slot_table.h"

namespace pv::physics_detail {

struct BodyRec {
  b2Body* body = nullptr;
  std::vector<uint32_t> colliders;  // slot indices of the colliders on this body
  uint64_t user = 0;
};

struct ColliderRec {
  b2Body* body = nullptr;        // the owner body, or the collider's own static body
  b2Fixture* fixture = nullptr;  // null while disabled
  BodyId owner;                  // none for a static collider
  ShapeDef shape;
  Vec2 position;                 // collider frame (body-local, or world pose when static)
  float angle = 0.f;
  float density = 1.f, friction = 0.2f, restitution = 0.f;
  int layer = 0;
  bool trigger = false;
  bool enabled = true;
  uint64_t user = 0;
  uint64_t serial = 0;           // creation order within the world, never reused
  bool isStatic() const { return !owner; }
};

/// A pair touching at the end of a step; `sa` < `sb`.
struct TouchPair {
  uint64_t sa = 0, sb = 0;
  ColliderId a, b;
  bool trigger = false;
  bool swapped = false;                // Box2D's fixture A is our `b`: its normal points b → a
  bool flash = false;                  // began during the step but no longer touches after it
  const b2Contact* contact = nullptr;  // valid only while the step's events are built
  Vec2 point, normal;                  // flash pairs: taken when the touch began (a → b)
  bool operator<(const TouchPair& o) const { return sa != o.sa ? sa < o.sa : sb < o.sb; }
  bool samePair(const TouchPair& o) const { return sa == o.sa && sb == o.sb; }
};

class LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const PhysicsWorld::Impl& w) : w_(w) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  const PhysicsWorld::Impl& w_;
};

/// Records pairs that begin inside a step, so a touch that starts and ends within one step (a fast
/// body resolved by the time-of-impact solver) is still reported.
class BeginRecorder final : public b2ContactListener {
 public:
  explicit BeginRecorder(PhysicsWorld::Impl& w) : w_(w) {}
  void BeginContact(b2Contact* c) override;

 private:
  PhysicsWorld::Impl& w_;
};

}  // namespace pv::physics_detail

namespace pv {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }


struct PhysicsWorld::Impl {
  explicit Impl(Vec2 gravity);
  ~Impl();

  physics_detail::LayerFilter filter{*this};
  physics_detail::BeginRecorder recorder{*this};
  std::unique_ptr<b2World> world;  // declared after the callbacks it points to
  PhysicsLayers layers;
  physics_detail::SlotTable<physics_detail::BodyRec> bodies;
  physics_detail::SlotTable<physics_detail::ColliderRec> colliders;
  uint64_t nextSerial = 1;
  int velocityIterations = 8;
  int positionIterations = 3;
  uint64_t steps = 0;
  bool pairsDirty = false;  // a refilter or fixture change wants the broad phase's pairs now

  std::vector<ContactEvent> events;
  std::vector<physics_detail::TouchPair> touching;  // at the end of the last step, sorted
  std::vector<physics_detail::TouchPair> scratch;
  std::vector<physics_detail::TouchPair> begun;     // recorded during the current step

  physics_detail::BodyRec* body(BodyId id) { return bodies.get(id.index, id.gen); }
  const physics_detail::BodyRec* body(BodyId id) const { return bodies.get(id.index, id.gen); }
  physics_detail::ColliderRec* collider(ColliderId id) { return colliders.get(id.index, id.gen); }
  const physics_detail::ColliderRec* collider(ColliderId id) const { return colliders.get(id.index, id.gen); }
  // Box2D 2.4.1 offers user data only through a non-const accessor.
  static uint32_t slotOf(const b2Fixture* f) { return uint32_t(const_cast<b2Fixture*>(f)->GetUserData().pointer); }
  const physics_detail::ColliderRec& recOf(const b2Fixture* f) const { return colliders.at(slotOf(f)); }
  ColliderId idOfSlot(uint32_t slot) const { return {slot, colliders.gen(slot)}; }
  physics_detail::TouchPair makePair(const b2Fixture* fa, const b2Fixture* fb) const;

  // Colliders (colliders.cpp)
  void buildFixture(uint32_t slot);
  void dropFixture(physics_detail::ColliderRec& r);
  /// Re-applies the record's shape to its fixture, in place when the Box2D shape type allows.
  void reshape(uint32_t slot);
  void removeCollider(uint32_t slot, bool fromBody);
  /// Wakes every moving body whose fixtures' boxes overlap the collider's, and the body it is on.
  void wakeAround(const physics_detail::ColliderRec& r);
  void wakeTouching(b2Body* b);
  void refilter(physics_detail::ColliderRec& r);
  void refilterAll();

  // Contacts (contacts.cpp)
  void collectKinematicTriggerPairs(std::vector<physics_detail::TouchPair>& out) const;
  void publishContacts();
};

}  // namespace pv
