// Colliders: creation, shape and flag changes, destruction.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/shape_build.h"
#include "engine/physics/world_impl.h"

namespace pv {

using physics_detail::BakedShape;
using physics_detail::BodyRec;
using physics_detail::ColliderRec;
using physics_detail::usable;

namespace {

// Out-of-range layers are clamped rather than refused: 40 becomes 31 and -1 becomes 0.
int checkedLayer(int layer, const char* what) {
  if (layer >= 0 && layer < kLayerCount) return layer;
  log::warn("physics: {}: layer {} outside 0-31 clamped", what, layer);
  return std::clamp(layer, 0, kLayerCount - 1);
}

// Frame in which the fixture's shape is baked: the collider's own frame on a body; the static body
// itself carries a static collider's pose.
Vec2 bakePos(const ColliderRec& r) { return r.isStatic() ? Vec2{} : r.position; }
float bakeAngle(const ColliderRec& r) { return r.isStatic() ? 0.f : r.angle; }

// Callback for a Box2D broad-phase query that wakes the non-static body behind each proxy found.
// Returning true keeps the query going; false would stop it at the first hit.
struct WakeQuery {
  const b2BroadPhase* bp;
  bool QueryCallback(int32 proxyId) {
    auto* proxy = static_cast<b2FixtureProxy*>(bp->GetUserData(proxyId));
    b2Body* b = proxy->fixture->GetBody();
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    return true;
  }
};
}  // namespace

// --- Impl helpers

void PhysicsWorld::Impl::buildFixture(uint32_t slot) {
  ColliderRec& r = colliders.at(slot);
  BakedShape shape;
  physics_detail::bakeShape(r.shape, bakePos(r), bakeAngle(r), shape);
  b2FixtureDef fd;
  fd.shape = shape.get();
  fd.density = r.density;
  fd.friction = r.friction;
  fd.restitution = r.restitution;
  fd.isSensor = r.trigger;
  // The slot links the Box2D fixture back to its collider record.
  fd.userData.pointer = slot;
  // CreateFixture clones the shape, so the local BakedShape may go out of scope afterwards.
  r.fixture = r.body->CreateFixture(&fd);
  pairsDirty = true;
}

void PhysicsWorld::Impl::dropFixture(ColliderRec& r) {
  // A disabled collider has no fixture, though it keeps its record and body.
  if (!r.fixture) return;
  r.body->DestroyFixture(r.fixture);
  r.fixture = nullptr;
}

void PhysicsWorld::Impl::reshape(uint32_t slot) {
  ColliderRec& r = colliders.at(slot);
  // While disabled, the new shape or pose is only stored; buildFixture bakes it when the collider
  // is enabled.
  if (!r.fixture) return;
  // Woken both before and after the change: first bodies resting on the old outline, then those
  // the new one reaches.
  wakeAround(r);
  // Rewriting the existing shape keeps the fixture and its contacts. The fallback destroys both
  // and builds a new fixture.
  if (physics_detail::bakeInPlace(r.shape, bakePos(r), bakeAngle(r), *r.fixture->GetShape())) {
    // Box2D does not notice geometry edited in place, so mass and inertia must be recomputed here.
    if (r.body->GetType() == b2_dynamicBody) r.body->ResetMassData();
    // Re-placing the body at its own pose refreshes its fixtures' broad-phase boxes.
    r.body->SetTransform(r.body->GetPosition(), r.body->GetAngle());
    pairsDirty = true;
  } else {
    dropFixture(r);
    buildFixture(slot);
  }
  wakeAround(colliders.at(slot));
}

// With fromBody the slot is also erased from the owning body's list. A caller iterating over that
// list must pass false, or the erase would invalidate its iteration.
void PhysicsWorld::Impl::removeCollider(uint32_t slot, bool fromBody) {
  ColliderRec& r = colliders.at(slot);
  // Must come first, since it reads the fixture and contacts that are about to be destroyed.
  wakeAround(r);
  if (r.isStatic()) {
    // A static collider has a body to itself, and destroying that body takes the fixture with it.
    world->DestroyBody(r.body);
  } else {
    dropFixture(r);
    if (fromBody) {
      if (BodyRec* b = body(r.owner)) std::erase(b->colliders, slot);
    }
  }
  colliders.remove(slot);
}

void PhysicsWorld::Impl::wakeTouching(b2Body* b) {
  for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

// Wakes in two passes: the contact list finds bodies already touching any collider of this body,
// and the box query finds bodies near this collider that have no contact yet.
void PhysicsWorld::Impl::wakeAround(const ColliderRec& r) {
  if (r.body->GetType() != b2_staticBody) r.body->SetAwake(true);
  wakeTouching(r.body);
  if (!r.fixture || !r.body->IsEnabled() || bodies.size() == 0) return;  // nothing that could sleep
  b2AABB box;
  // Child index 0 suffices because circles and polygons have a single child.
  r.fixture->GetShape()->ComputeAABB(&box, r.body->GetTransform(), 0);
  WakeQuery q{&world->GetContactManager().m_broadPhase};
  // Box2D stores slightly enlarged boxes in its tree, so bodies just outside the outline may wake
  // too.
  q.bp->Query(&q, box);
}

void PhysicsWorld::Impl::refilter(ColliderRec& r) {
  if (!r.fixture) return;
  // Refilter marks existing contacts for a new filter check and makes the broad phase look for new
  // pairs at the next step.
  r.fixture->Refilter();
  wakeAround(r);
  pairsDirty = true;
}

void PhysicsWorld::Impl::refilterAll() {
  // Disabled colliders have no fixture to visit; they meet the current rules when one is built.
  for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
  }
  pairsDirty = true;
}

// --- public calls

ColliderId PhysicsWorld::createCollider(const ColliderDef& def) {
  Impl& w = *impl_;
  BodyRec* owner = nullptr;
  if (def.body) {
    owner = w.body(def.body);
    // A dead body id is refused instead of silently producing a static collider.
    if (!owner) {
      log::debug("physics: createCollider on a dead body id");
      return {};
    }
  }
  ColliderRec r;
  r.shape = def.shape;
  // Shape refusal comes before any serial, body or slot is taken, so there is nothing to undo.
  if (!physics_detail::sanitizeShape(r.shape, "createCollider")) return {};
  r.position = def.position;
  r.angle = def.angle;
  if (!usable(r.position) || !std::isfinite(r.angle)) {
    log::warn("physics: createCollider: non-finite pose replaced by zero");
    r.position = {};
    r.angle = 0.f;
  }
  // Negative values become 0 and non-finite ones the default: friction -0.5 gives 0, NaN gives
  // 0.2.
  auto material = [](float v, float fallback) { return std::isfinite(v) ? std::max(v, 0.f) : fallback; };
  r.density = material(def.density, 1.f);
  r.friction = material(def.friction, 0.2f);
  r.restitution = material(def.restitution, 0.f);
  r.layer = checkedLayer(def.layer, "createCollider");
  r.trigger = def.trigger;
  r.enabled = def.enabled;
  r.user = def.user;
  r.serial = w.nextSerial++;
  if (owner) {
    r.owner = def.body;
    r.body = owner->body;
  } else {
    // One body per static collider lets setStaticTransform move it without affecting others.
    b2BodyDef bd;
    bd.type = b2_staticBody;
    bd.position = toB2(r.position);
    bd.angle = r.angle;
    r.body = w.world->CreateBody(&bd);
  }
  // The record has been moved from after this, so later steps reach it through the slot.
  uint32_t slot = w.colliders.add(std::move(r));
  if (owner) owner->colliders.push_back(slot);
  if (w.colliders.at(slot).enabled) w.buildFixture(slot);
  // The new collider may overlap sleeping bodies, which would otherwise not react to it.
  w.wakeAround(w.colliders.at(slot));
  return w.idOfSlot(slot);
}

void PhysicsWorld::destroyCollider(ColliderId id) {
  if (!impl_->collider(id)) {
    log::debug("physics: destroyCollider on a dead id");
    return;
  }
  impl_->removeCollider(id.index, true);
}

bool PhysicsWorld::isValid(ColliderId id) const { return impl_->collider(id) != nullptr; }

bool PhysicsWorld::setShape(ColliderId id, const ShapeDef& shape) {
  ColliderRec* r = impl_->collider(id);
  if (!r) return false;
  // Sanitizing a copy leaves the current shape in place when the new one is refused.
  ShapeDef s = shape;
  if (!physics_detail::sanitizeShape(s, "setShape")) return false;
  r->shape = s;
  impl_->reshape(id.index);
  return true;
}

bool PhysicsWorld::setCircle(ColliderId id, float radius, Vec2 offset) {
  return setShape(id, ShapeDef::circle(radius, offset));
}

bool PhysicsWorld::setBox(ColliderId id, Vec2 size, Vec2 offset, float angle) {
  return setShape(id, ShapeDef::box(size, offset, angle));
}

bool PhysicsWorld::setPolygon(ColliderId id, std::span<const Vec2> points) {
  return setShape(id, ShapeDef::polygon(points));
}

ShapeDef PhysicsWorld::shape(ColliderId id) const {
  const ColliderRec* r = impl_->collider(id);
  return r ? r->shape : ShapeDef{};
}

void PhysicsWorld::setStaticTransform(ColliderId id, Vec2 position, float angle) {
  ColliderRec* r = impl_->collider(id);
  if (!r) return;
  // Moving the body here would drag along its other colliders.
  if (!r->isStatic()) {
    log::debug("physics: setStaticTransform on a collider that has a body ignored");
    return;
  }
  if (!usable(position) || !std::isfinite(angle)) {
    log::warn("physics: setStaticTransform: non-finite pose ignored");
    return;
  }
  r->position = position;
  r->angle = angle;
  r->body->SetTransform(toB2(position), angle);
  // Bodies asleep where it was (its contacts live until the next step) or where it is now.
  impl_->wakeAround(*r);
  impl_->pairsDirty = true;
}

void PhysicsWorld::setLocalTransform(ColliderId id, Vec2 position, float angle) {
  ColliderRec* r = impl_->collider(id);
  if (!r) return;
  if (r->isStatic()) {
    log::debug("physics: setLocalTransform on a static collider ignored (use setStaticTransform)");
    return;
  }
  if (!usable(position) || !std::isfinite(angle)) {
    log::warn("physics: setLocalTransform: non-finite pose ignored");
    return;
  }
  // An unchanged pose returns early, so repeated calls neither wake bodies nor disturb contacts.
  if (r->position == position && r->angle == angle) return;
  r->position = position;
  r->angle = angle;
  // The local pose is baked into the fixture's geometry, so changing it means baking the shape
  // again.
  impl_->reshape(id.index);
}

Vec2 PhysicsWorld::colliderPosition(ColliderId id) const {
  const ColliderRec* r = impl_->collider(id);
  if (!r) return {};
  // For a body at (5, 0) turned 90 degrees, local (1, 0) gives (5, 1).
  return r->isStatic() ? r->position : fromB2(r->body->GetWorldPoint(toB2(r->position)));
}

float PhysicsWorld::colliderAngle(ColliderId id) const {
  const ColliderRec* r = impl_->collider(id);
  if (!r) return 0.f;
  // The sum is not wrapped: body angle 3 plus local angle 1 gives 4 radians.
  return r->isStatic() ? r->angle : r->body->GetAngle() + r->angle;
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
  ColliderRec* r = impl_->collider(id);
  if (!r) return;
  // Clamped before the comparison, so asking for 40 on layer 31 counts as no change.
  layer = checkedLayer(layer, "setLayer");
  if (r->layer == layer) return;
  r->layer = layer;
  impl_->refilter(*r);
}

int PhysicsWorld::layer(ColliderId id) const {
  const ColliderRec* r = impl_->collider(id);
  return r ? r->layer : 0;
}

void PhysicsWorld::setTrigger(ColliderId id, bool trigger) {
  ColliderRec* r = impl_->collider(id);
  if (!r || r->trigger == trigger) return;
  r->trigger = trigger;
  if (r->fixture) {
    r->fixture->SetSensor(trigger);
    // Contacts between sleeping bodies are not updated, so they would keep acting on the old flag.
    impl_->wakeAround(*r);
  }
}

bool PhysicsWorld::isTrigger(ColliderId id) const {
  const ColliderRec* r = impl_->collider(id);
  return r && r->trigger;
}

void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
  ColliderRec* r = impl_->collider(id);
  if (!r || r->enabled == enabled) return;
  r->enabled = enabled;
  if (enabled) {
    impl_->buildFixture(id.index);
    // The new fixture must exist first, because the box query needs its shape.
    impl_->wakeAround(*impl_->collider(id));
  } else {
    // Reverse order of enabling: dropping the fixture destroys the contacts that lead to the
    // resting bodies.
    impl_->wakeAround(*r);
    impl_->dropFixture(*r);
  }
}

bool PhysicsWorld::isEnabled(ColliderId id) const {
  const ColliderRec* r = impl_->collider(id);
  return r && r->enabled;
}

void PhysicsWorld::setMaterial(ColliderId id, float density, float friction, float restitution) {
  ColliderRec* r = impl_->collider(id);
  if (!r) return;
  // One non-finite value rejects the whole call, unlike createCollider, which replaces values one
  // by one.
  if (!std::isfinite(density) || !std::isfinite(friction) || !std::isfinite(restitution)) {
    log::warn("physics: setMaterial: non-finite value ignored");
    return;
  }
  r->density = std::max(density, 0.f);
  r->friction = std::max(friction, 0.f);
  r->restitution = std::max(restitution, 0.f);
  // A disabled collider keeps the stored values until buildFixture applies them.
  if (!r->fixture) return;
  r->fixture->SetFriction(r->friction);
  r->fixture->SetRestitution(r->restitution);
  // Contacts keep the mixed values from when they began.
  for (b2ContactEdge* e = r->body->GetContactList(); e; e = e->next) {
    // The list covers all fixtures of the body, so contacts of its other colliders are skipped.
    if (e->contact->GetFixtureA() != r->fixture && e->contact->GetFixtureB() != r->fixture) continue;
    e->contact->ResetFriction();
    e->contact->ResetRestitution();
  }
  if (r->fixture->GetDensity() != r->density) {
    r->fixture->SetDensity(r->density);
    // SetDensity alone does not change the body's mass.
    if (r->body->GetType() == b2_dynamicBody) r->body->ResetMassData();
  }
}

BodyId PhysicsWorld::colliderBody(ColliderId id) const {
  const ColliderRec* r = impl_->collider(id);
  // A static collider and a dead id both give an empty body id; use isValid to tell them apart.
  return r ? r->owner : BodyId{};
}

uint64_t PhysicsWorld::colliderUser(ColliderId id) const {
  const ColliderRec* r = impl_->collider(id);
  return r ? r->user : 0;
}

}  // namespace pv
