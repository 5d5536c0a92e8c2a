/*
 * Turns collider components into colliders of the scene's physics world and keeps the two in step.
 * Enabling one for the first time runs create(), which looks up the hierarchy for a body, scales
 * the shape and stores the id the other methods act on. The setters change a live shape through
 * reshapeInPlace(), while Rigidbody2D uses reshape() or create() when a collider must change body.
 * The synced values stored by create() are what PhysicsScene::fixedStep compares to notice later
 * moves.
 */
#include "engine/components/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/components/physics_scene.h"
#include "engine/components/rigidbody.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

PhysicsScene* Collider2D::world() const { return &PhysicsScene::of(object().scene()); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return rb_.get(); }

// Circles and boxes take absolute scales, while offsets and polygon points keep the sign so that
// mirroring moves them. With scale (2, -3), a circle of radius 0.5 gets radius 1.5 and an offset
// of (1, 1) becomes (2, -3).
ShapeDef Collider2D::scaledShape(Vec2 sc) const {
  ShapeDef s = localShape();
  float ax = std::fabs(sc.x), ay = std::fabs(sc.y);
  s.offset = {s.offset.x * sc.x, s.offset.y * sc.y};
  switch (s.kind) {
    case ShapeKind::Circle: s.radius *= std::max(ax, ay); break;
    case ShapeKind::Box: s.size = {s.size.x * ax, s.size.y * ay}; break;
    case ShapeKind::Polygon:
      for (int i = 0; i < s.pointCount && i < ShapeDef::kMaxPolygonPoints; ++i)
        s.points[size_t(i)] = {s.points[size_t(i)].x * sc.x, s.points[size_t(i)].y * sc.y};
      break;
  }
  return s;
}

void Collider2D::create() {
  PhysicsScene* w = world();
  SceneObject& o = object();
  Rigidbody2D* body = o.getComponentInParent<Rigidbody2D>();
  // A body being removed hands its colliders on to the next body up, or leaves them static.
  while (body && body->leaving_) {
    // The search restarts at the parent, because from the same object it would find the leaving
    // body again.
    SceneObject* up = body->object().parent();
    body = up ? up->getComponentInParent<Rigidbody2D>() : nullptr;
  }
  rb_ = body;
  if (rb_ && !rb_->isActiveAndEnabled()) rb_ = nullptr;
  ColliderDef d;
  Vec2 sc = o.lossyScale();
  d.shape = scaledShape(sc);
  d.trigger = isTrigger;
  d.density = density;
  d.friction = friction;
  d.restitution = bounciness;
  d.layer = o.layer();
  // The user number is kept when the collider is recreated, so contact events still lead to this
  // component.
  if (!user_) user_ = w->add(this);
  d.user = user_;
  if (Rigidbody2D* rb = rb_.get()) {
    d.body = rb->ensureBody();
    SceneObject& bo = rb->object();
    // World offset turned into the body's frame: with the body at (2, 0) rotated 90 degrees and
    // this object at (2, 1), the offset (0, 1) becomes (1, 0).
    d.position = (o.position() - bo.position()).rotated(-bo.rotation() * kDeg2Rad);
    d.angle = (o.rotation() - bo.rotation()) * kDeg2Rad;
    syncedLocalPos_ = d.position;
    syncedLocalAngle_ = d.angle;
  } else {
    d.position = o.position();
    d.angle = o.rotation() * kDeg2Rad;
  }
  id_ = w->createCollider(d);
  syncedVersion_ = o.transformVersion();
  syncedScale_ = sc;
}

void Collider2D::reshape() {
  if (!isActiveAndEnabled()) return;
  if (id_) world()->destroyCollider(id_);
  id_ = {};
  create();
}

void Collider2D::onEnable() {
  // onDisable leaves the collider in the world, so enabling it again just switches it back on.
  if (id_ && world()->isValid(id_)) {
    world()->setEnabled(id_, true);
    return;
  }
  create();
}

void Collider2D::onDisable() {
  if (id_) world()->setEnabled(id_, false);
}

void Collider2D::onDestroy() {
  PhysicsScene* w = world();
  if (id_) w->destroyCollider(id_);
  id_ = {};
  w->remove(this);
}

void Collider2D::setTrigger(bool on) {
  isTrigger = on;
  if (id_) world()->setTrigger(id_, on);
}

void Collider2D::setOffset(Vec2 o) {
  offset = o;
  reshapeInPlace();
}

void Collider2D::reshapeInPlace() {
  // Without a live collider nothing is lost: create() reads the changed fields later.
  if (id_) world()->setShape(id_, scaledShape(object().lossyScale()));
}

bool Collider2D::overlapPoint(Vec2 p) const {
  if (!id_) return false;
  // A tiny circle stands in for the point. Other colliders on the layer may be hit too, hence the
  // search for this id.
  auto hits = world()->overlapCircle(p, 1e-4f, layerBit(object().layer()));
  return std::find(hits.begin(), hits.end(), id_) != hits.end();
}

void CircleCollider2D::setRadius(float r) {
  radius = r;
  reshapeInPlace();
}

void BoxCollider2D::setSize(Vec2 s) {
  size = s;
  reshapeInPlace();
}

void PolygonCollider2D::setPoints(std::vector<Vec2> p) {
  points = std::move(p);
  reshapeInPlace();
}

ShapeDef PolygonCollider2D::localShape() const {
  std::vector<Vec2> pts = points;
  // The offset goes into a copy, so points stays as the caller set it.
  for (auto& q : pts) q += offset;
  return ShapeDef::polygon(std::span<const Vec2>(pts.data(), pts.size()));
}

}  // namespace pv
