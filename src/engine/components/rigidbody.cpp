/*
 * Ties an object to a body in the scene's physics world. The body is made by ensureBody(), either
 * on enable or earlier, when a collider joins or a velocity or force is set. Disabling only
 * switches it off; destroying it passes its colliders on. Setters for body settings store the
 * field as well as updating a live body, so a body made later starts with the same values.
 */
#include "engine/components/rigidbody.h"

#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

PhysicsScene* Rigidbody2D::world() const { return &PhysicsScene::of(object().scene()); }

BodyId Rigidbody2D::ensureBody() {
  PhysicsScene* w = world();
  // Callers may come here repeatedly; a valid body is returned as it is and registered once.
  if (body_ && w->isValid(body_)) return body_;
  BodyDef d;
  d.type = bodyType;
  d.position = object().position();
  d.angle = object().rotation() * kDeg2Rad;
  d.gravityScale = gravityScale;
  d.fixedRotation = freezeRotation;
  d.bullet = bullet;
  d.linearDamping = linearDamping;
  body_ = w->createBody(d);
  // The body starts at the object's current pose, so the next fixedStep() has no teleport to make.
  syncedVersion_ = object().transformVersion();
  w->add(this);
  return body_;
}

void Rigidbody2D::onEnable() {
  // Must be read before ensureBody(), which sets body_.
  bool had = bool(body_);
  ensureBody();
  world()->setBodyEnabled(body_, true);
  if (!had) {
    // Colliders that woke before the body existed were made static: move them onto the body.
    std::vector<Collider2D*> cs;
    object().getComponentsInChildren<Collider2D>(cs);
    for (Collider2D* c : cs)
      if (!c->attachedRigidbody() || c->attachedRigidbody() == this) c->reshape();
  }
}

void Rigidbody2D::onDisable() {
  if (body_) world()->setBodyEnabled(body_, false);
}

void Rigidbody2D::onDestroy() {
  if (!body_) return;
  PhysicsScene* w = world();
  // The body takes its colliders with it; unless their object goes too, they carry on without it.
  std::vector<Collider2D*> riders;
  if (!object().destroyed()) {
    std::vector<Collider2D*> cs;
    object().getComponentsInChildren<Collider2D>(cs);
    for (Collider2D* c : cs)
      if (c->rb_ == Ref<Rigidbody2D>(this)) riders.push_back(c);  // by identity: this one is dying
  }
  w->destroyBody(body_);
  w->remove(this);
  body_ = {};
  // Must be set before create() runs below, or the search up the hierarchy would attach the riders
  // to this body again.
  leaving_ = true;
  for (Collider2D* c : riders) {
    // destroyBody() has already removed these colliders, so the old ids are dropped rather than
    // destroyed a second time.
    c->id_ = {};
    c->rb_ = nullptr;
    if (c->isActiveAndEnabled()) c->create();
  }
}

Vec2 Rigidbody2D::velocity() const { return body_ ? world()->linearVelocity(body_) : Vec2{}; }
// Creates the body if there is none yet, so a velocity set before the object wakes is not lost;
// velocity() just reads zero in that case.
void Rigidbody2D::setVelocity(Vec2 v) {
  if (ensureBody()) world()->setLinearVelocity(body_, v);
}
float Rigidbody2D::angularVelocity() const { return body_ ? world()->angularVelocity(body_) * kRad2Deg : 0.f; }
void Rigidbody2D::setAngularVelocity(float d) {
  if (ensureBody()) world()->setAngularVelocity(body_, d * kDeg2Rad);
}
void Rigidbody2D::addForce(Vec2 f) {
  if (ensureBody()) world()->addForce(body_, f);
}
void Rigidbody2D::addImpulse(Vec2 i) {
  if (ensureBody()) world()->applyImpulse(body_, i);
}
void Rigidbody2D::setGravityScale(float s) {
  gravityScale = s;
  if (body_) world()->setGravityScale(body_, s);
}
void Rigidbody2D::setBodyType(BodyType t) {
  bodyType = t;
  if (body_) world()->setType(body_, t);
}
void Rigidbody2D::setFreezeRotation(bool on) {
  freezeRotation = on;
  if (body_) world()->setFixedRotation(body_, on);
}
void Rigidbody2D::movePosition(Vec2 p) {
  object().setPosition(p);
  if (body_) {
    world()->setTransform(body_, p, object().rotation() * kDeg2Rad);
    // Marks the move as already applied, so the next step does not teleport the body again.
    syncedVersion_ = object().transformVersion();
  }
}

}  // namespace pv
