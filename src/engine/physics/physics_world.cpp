// World settings, layers and bodies. Colliders live in colliders.cpp, stepping and contacts in
// contacts.cpp, queries in queries.cpp.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/shape_build.h"
#include "engine/physics/world_impl.h"

namespace pv {

using physics_detail::BodyRec;
using physics_detail::usable;

namespace {
// Every value other than Kinematic becomes a dynamic body; b2_staticBody is never produced here.
b2BodyType toB2(BodyType t) { return t == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody; }
}  // namespace

PhysicsWorld::Impl::Impl(Vec2 gravity) : world(std::make_unique<b2World>(toB2(gravity))) {
  // Box2D keeps these two as raw pointers, so both objects must stay in place for as long as the
  // world may call them.
  world->SetContactFilter(&filter);
  world->SetContactListener(&recorder);
}

PhysicsWorld::Impl::~Impl() {
  // The world frees every body and fixture; the callbacks must not run during that.
  world->SetContactListener(nullptr);
  world->SetContactFilter(nullptr);
}

// The value is checked in the initialiser because the b2World is built there; the constructor's
// body only logs the replacement.
PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(usable(gravity) ? gravity : Vec2{0.f, -9.81f})) {
  if (!usable(gravity)) log::warn("physics: non-finite gravity replaced by the default");
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec2 g) {
  if (!usable(g)) {
    log::warn("physics: setGravity: non-finite gravity ignored");
    return;
  }
  impl_->world->SetGravity(toB2(g));
}
Vec2 PhysicsWorld::gravity() const { return fromB2(impl_->world->GetGravity()); }

void PhysicsWorld::setIterations(int velocity, int position) {
  impl_->velocityIterations = std::max(velocity, 1);
  impl_->positionIterations = std::max(position, 1);
}

uint64_t PhysicsWorld::stepCount() const { return impl_->steps; }
const std::vector<ContactEvent>& PhysicsWorld::contacts() const { return impl_->events; }
size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }

// --- layers

const PhysicsLayers& PhysicsWorld::layers() const { return impl_->layers; }

void PhysicsWorld::setLayers(const PhysicsLayers& layers) {
  // LayerFilter reads impl_->layers, so the new table has to be in place before any pair is
  // filtered again.
  impl_->layers = layers;
  impl_->refilterAll();
}

void PhysicsWorld::setLayerName(int layer, std::string name) { impl_->layers.setName(layer, std::move(name)); }
int PhysicsWorld::layerByName(std::string_view name) const { return impl_->layers.byName(name); }

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  // An unchanged entry costs no refilter. For an out-of-range index collides() is false, so
  // switching it off ends here, while switching it on changes no entry but still refilters.
  if (impl_->layers.collides(a, b) == collide) return;
  impl_->layers.setCollision(a, b, collide);
  impl_->refilterAll();
}

bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->layers.collides(a, b); }

// --- bodies

BodyId PhysicsWorld::createBody(const BodyDef& def) {
  b2BodyDef bd;
  bd.type = toB2(def.type);
  auto checked = [](Vec2 v, const char* what) {
    if (usable(v)) return v;
    log::warn("physics: createBody: non-finite {} replaced by zero", what);
    return Vec2{};
  };
  auto checkedF = [](float f, float fallback, const char* what) {
    if (std::isfinite(f)) return f;
    log::warn("physics: createBody: non-finite {} replaced by {}", what, fallback);
    return fallback;
  };
  bd.position = toB2(checked(def.position, "position"));
  bd.angle = checkedF(def.angle, 0.f, "angle");
  bd.linearVelocity = toB2(checked(def.linearVelocity, "velocity"));
  bd.angularVelocity = checkedF(def.angularVelocity, 0.f, "angular velocity");
  bd.gravityScale = checkedF(def.gravityScale, 1.f, "gravity scale");
  // The finite check has to come before the clamp: std::max(NaN, 0.f) returns NaN, because its
  // comparison is false. A damping of -2 becomes 0.
  bd.linearDamping = std::max(checkedF(def.linearDamping, 0.f, "damping"), 0.f);
  bd.angularDamping = std::max(checkedF(def.angularDamping, 0.f, "damping"), 0.f);
  bd.fixedRotation = def.fixedRotation;
  bd.bullet = def.bullet;
  bd.allowSleep = def.allowSleep;
  bd.awake = def.awake;
  BodyRec rec;
  rec.body = impl_->world->CreateBody(&bd);
  rec.user = def.user;
  uint32_t slot = impl_->bodies.add(std::move(rec));
  // The generation is read after add(), which picks the slot; together they form the id that
  // body() later checks.
  return {slot, impl_->bodies.gen(slot)};
}

void PhysicsWorld::destroyBody(BodyId id) {
  BodyRec* rec = impl_->body(id);
  if (!rec) {
    log::debug("physics: destroyBody on a dead id");
    return;
  }
  // Collider records go first, while rec->colliders can still be read. DestroyBody makes Box2D
  // free the body's remaining fixtures and contacts, so its neighbours are woken before that. The
  // slot is released last because rec is used until then.
  for (uint32_t slot : rec->colliders) impl_->removeCollider(slot, false);
  impl_->wakeTouching(rec->body);
  impl_->world->DestroyBody(rec->body);
  impl_->bodies.remove(id.index);
}

bool PhysicsWorld::isValid(BodyId id) const { return impl_->body(id) != nullptr; }

void PhysicsWorld::setTransform(BodyId id, Vec2 position, float angle) {
  BodyRec* rec = impl_->body(id);
  if (!rec) return;
  if (!usable(position) || !std::isfinite(angle)) {
    log::warn("physics: setTransform: non-finite pose ignored");
    return;
  }
  // Neighbours are woken before the move, while the contacts at the old place still exist.
  impl_->wakeTouching(rec->body);
  rec->body->SetTransform(toB2(position), angle);
  rec->body->SetAwake(true);
  // step() sees this flag and makes Box2D look for new pairs before it steps, so an overlap at the
  // new place is already tested in the next step. setType and setBodyEnabled rely on the same
  // flag.
  impl_->pairsDirty = true;
}

Vec2 PhysicsWorld::position(BodyId id) const {
  const BodyRec* rec = impl_->body(id);
  // A dead id reads like a body at the origin; only isValid tells the two apart. The position is
  // the body's origin, which need not be its centre of mass.
  return rec ? fromB2(rec->body->GetPosition()) : Vec2{};
}

float PhysicsWorld::angle(BodyId id) const {
  const BodyRec* rec = impl_->body(id);
  return rec ? rec->body->GetAngle() : 0.f;
}

void PhysicsWorld::setLinearVelocity(BodyId id, Vec2 v) {
  BodyRec* rec = impl_->body(id);
  if (!rec) return;
  if (!usable(v)) {
    log::warn("physics: setLinearVelocity: non-finite velocity ignored");
    return;
  }
  // Box2D wakes the body only for a non-zero velocity, so setting zero leaves a sleeping body
  // asleep.
  rec->body->SetLinearVelocity(toB2(v));
}

Vec2 PhysicsWorld::linearVelocity(BodyId id) const {
  const BodyRec* rec = impl_->body(id);
  return rec ? fromB2(rec->body->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld::setAngularVelocity(BodyId id, float w) {
  BodyRec* rec = impl_->body(id);
  if (!rec) return;
  if (!std::isfinite(w)) {
    log::warn("physics: setAngularVelocity: non-finite value ignored");
    return;
  }
  // Box2D would still turn a fixed-rotation body by a velocity set directly.
  rec->body->SetAngularVelocity(rec->body->IsFixedRotation() ? 0.f : w);
}

float PhysicsWorld::angularVelocity(BodyId id) const {
  const BodyRec* rec = impl_->body(id);
  return rec ? rec->body->GetAngularVelocity() : 0.f;
}

void PhysicsWorld::applyImpulse(BodyId id, Vec2 impulse) {
  BodyRec* rec = impl_->body(id);
  if (!rec) return;
  if (!usable(impulse)) {
    log::warn("physics: applyImpulse: non-finite impulse ignored");
    return;
  }
  // The impulse acts at the centre of mass and so adds no spin. An impulse of (6, 0) on a mass of
  // 2 adds 3 to the x velocity.
  rec->body->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

// Forces from several calls before the same step add up. With a mass of 2 and a dt of 0.02, a
// force of 60 changes the velocity by 60 / 2 * 0.02 = 0.6, before damping.
void PhysicsWorld::addForce(BodyId id, Vec2 force) {
  BodyRec* rec = impl_->body(id);
  if (!rec) return;
  if (!usable(force)) {
    log::warn("physics: addForce: non-finite force ignored");
    return;
  }
  // Box2D clears accumulated forces after every step, which makes this a one-step force.
  rec->body->ApplyForceToCenter(toB2(force), true);
}

void PhysicsWorld::setGravityScale(BodyId id, float scale) {
  BodyRec* rec = impl_->body(id);
  if (!rec || !std::isfinite(scale)) return;
  rec->body->SetGravityScale(scale);
  // SetGravityScale does not wake the body, and gravity does not act on a sleeping one, so without
  // this the new scale would have no effect until something else woke it.
  rec->body->SetAwake(true);
}

float PhysicsWorld::gravityScale(BodyId id) const {
  const BodyRec* rec = impl_->body(id);
  return rec ? rec->body->GetGravityScale() : 0.f;
}

void PhysicsWorld::setLinearDamping(BodyId id, float damping) {
  BodyRec* rec = impl_->body(id);
  if (!rec || !std::isfinite(damping)) return;
  // Negative damping would speed the body up at each step, so it is raised to 0.
  rec->body->SetLinearDamping(std::max(damping, 0.f));
}

void PhysicsWorld::setFixedRotation(BodyId id, bool fixed) {
  // On a change Box2D zeroes the spin and recomputes the rotational inertia, which is what lets a
  // released body turn again.
  if (BodyRec* rec = impl_->body(id)) rec->body->SetFixedRotation(fixed);
}

void PhysicsWorld::setBullet(BodyId id, bool bullet) {
  if (BodyRec* rec = impl_->body(id)) rec->body->SetBullet(bullet);
}

void PhysicsWorld::setType(BodyId id, BodyType type) {
  BodyRec* rec = impl_->body(id);
  // Asking for the current type returns before anything is woken or paired again.
  if (!rec || rec->body->GetType() == toB2(type)) return;
  // SetType destroys the body's contacts, so the neighbours have to be woken first.
  impl_->wakeTouching(rec->body);
  rec->body->SetType(toB2(type));
  rec->body->SetAwake(true);
  impl_->pairsDirty = true;
}

BodyType PhysicsWorld::type(BodyId id) const {
  const BodyRec* rec = impl_->body(id);
  // A dead id reads as Dynamic.
  return rec && rec->body->GetType() == b2_kinematicBody ? BodyType::Kinematic : BodyType::Dynamic;
}

void PhysicsWorld::setAwake(BodyId id, bool awake) {
  // Putting a body to sleep makes Box2D zero its velocities and pending forces, so waking it later
  // does not resume the old motion.
  if (BodyRec* rec = impl_->body(id)) rec->body->SetAwake(awake);
}

bool PhysicsWorld::isAwake(BodyId id) const {
  const BodyRec* rec = impl_->body(id);
  return rec && rec->body->IsAwake();
}

void PhysicsWorld::setBodyEnabled(BodyId id, bool enabled) {
  BodyRec* rec = impl_->body(id);
  if (!rec || rec->body->IsEnabled() == enabled) return;
  // Disabling removes the body's contacts, so its neighbours are woken beforehand. The colliders
  // stay alive, which is why publishContacts reports End for their pairs instead of dropping them.
  impl_->wakeTouching(rec->body);
  rec->body->SetEnabled(enabled);
  if (enabled) rec->body->SetAwake(true);
  impl_->pairsDirty = true;
}

bool PhysicsWorld::isBodyEnabled(BodyId id) const {
  const BodyRec* rec = impl_->body(id);
  return rec && rec->body->IsEnabled();
}

float PhysicsWorld::mass(BodyId id) const {
  const BodyRec* rec = impl_->body(id);
  // A kinematic body has mass 0 as well, so a 0 here does not prove that the id is dead.
  return rec ? rec->body->GetMass() : 0.f;
}

uint64_t PhysicsWorld::bodyUser(BodyId id) const {
  const BodyRec* rec = impl_->body(id);
  return rec ? rec->user : 0;
}

}  // namespace pv
