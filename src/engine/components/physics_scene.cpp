/*
 * Runs a scene's physics and carries results between the physics world and the components.
 * Colliders and bodies register themselves through add(), and the lists hold Refs, so an entry
 * whose component has died reads as null and is skipped. fixedStep() pushes moved transforms in,
 * steps the world, writes body poses back and then hands contacts to deliver(), which calls the
 * hooks through dispatch(). Transform versions tell moves made by code from moves made by the step
 * itself. installPhysics() connects all this to the engine.
 */
#include "engine/components/physics_scene.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/components/rigidbody.h"
#include "engine/scene/scene.h"

namespace pv {

PhysicsScene::PhysicsScene(const PhysicsLayers& layers) { setLayers(layers); }

PhysicsScene& PhysicsScene::of(Scene& s) { return static_cast<PhysicsScene&>(s.physics()); }

uint64_t PhysicsScene::add(Collider2D* c) {
  // Numbers start at 1 and are not reused: 0 marks an unregistered collider in Collider2D, and a
  // stale number finds nothing instead of another collider.
  uint64_t u = nextUser_++;
  colliders_.push_back(c);
  byUser_[u] = c;
  return u;
}

void PhysicsScene::remove(Collider2D* c) {
  // Entries whose component has already died are swept out along with c.
  colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(), [c](const Ref<Collider2D>& r) { return !r || r.get() == c; }),
                   colliders_.end());
  for (auto it = byUser_.begin(); it != byUser_.end();)
    if (!it->second || it->second.get() == c) it = byUser_.erase(it);
    else ++it;
}

void PhysicsScene::add(Rigidbody2D* b) { bodies_.push_back(b); }

void PhysicsScene::remove(Rigidbody2D* b) {
  bodies_.erase(std::remove_if(bodies_.begin(), bodies_.end(), [b](const Ref<Rigidbody2D>& r) { return !r || r.get() == b; }),
                bodies_.end());
}

Collider2D* PhysicsScene::colliderByUser(uint64_t user) const {
  auto it = byUser_.find(user);
  return it == byUser_.end() ? nullptr : it->second.get();
}

void PhysicsScene::dispatch(Component* c, const Collision& col, ContactKind k, bool trigger) {
  if (trigger) {
    if (k == ContactKind::Begin) c->onTriggerBegin(col);
    else if (k == ContactKind::Stay) c->onTriggerStay(col);
    else c->onTriggerEnd(col);
  } else {
    if (k == ContactKind::Begin) c->onContactBegin(col);
    else if (k == ContactKind::Stay) c->onContactStay(col);
    else c->onContactEnd(col);
  }
}

// Tells one side of a contact about the other; fixedStep() calls it twice with the roles swapped.
// Nothing is sent when either collider is gone.
void PhysicsScene::deliver(Collider2D* self, Collider2D* other, const ContactEvent& e, bool selfIsA) {
  if (!self || !other) return;
  Collision col;
  col.collider = self;
  col.otherCollider = other;
  col.other = &other->object();
  col.point = e.point;
  // The normal is turned round for side B: if A receives (0, 1), B receives (0, -1).
  col.normal = selfIsA ? e.normal : -e.normal;
  SceneObject* targets[2] = {&self->object(), nullptr};
  // The body's object hears of contacts on its child colliders too. When collider and body share
  // an object the second slot stays null, so the hooks run once.
  if (Rigidbody2D* rb = self->attachedRigidbody(); rb && &rb->object() != targets[0]) targets[1] = &rb->object();
  ObjectHandle otherHandle = other->object().handle();
  Ref<Collider2D> selfRef(self);
  for (SceneObject* t : targets) {
    if (!t) continue;
    // The loop condition tests the handles before it touches t again, since the hook just run may
    // have destroyed it.
    ObjectHandle h = t->handle();
    // Index loop: a hook may add components, or destroy this object or the other one.
    for (size_t i = 0; h && otherHandle && selfRef && i < t->components().size(); ++i) {
      Component* c = t->components()[i].get();
      // Checked for each component, because an earlier hook may have removed this one or
      // deactivated the object.
      if (!c->alive() || !t->activeInHierarchy()) continue;
      dispatch(c, col, e.kind, e.trigger);
    }
  }
}

void PhysicsScene::fixedStep(float dt) {
  // 1. Code moved objects: teleport their bodies; static and child colliders follow their transforms.
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* rb = bodies_[i].get();
    if (!rb || !rb->body_ || !rb->isActiveAndEnabled()) continue;
    SceneObject& o = rb->object();
    // An unchanged version means no code moved the object since the last sync, so the body keeps
    // its simulated pose.
    if (o.transformVersion() != rb->syncedVersion_) {
      setTransform(rb->body_, o.position(), o.rotation() * kDeg2Rad);
      rb->syncedVersion_ = o.transformVersion();
    }
  }
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i].get();
    if (!c || !c->id_ || !c->isActiveAndEnabled()) continue;
    SceneObject& o = c->object();
    if (o.transformVersion() == c->syncedVersion_) continue;
    c->syncedVersion_ = o.transformVersion();
    Vec2 sc = o.lossyScale();
    // Setting a shape is kept for real scale changes; a plain move leaves the shape alone.
    if (std::fabs(sc.x - c->syncedScale_.x) > 1e-6f || std::fabs(sc.y - c->syncedScale_.y) > 1e-6f) {
      c->syncedScale_ = sc;
      setShape(c->id_, c->scaledShape(sc));
    }
    if (Rigidbody2D* rb = c->rb_.get()) {
      SceneObject& bo = rb->object();
      float bodyRad = bo.rotation() * kDeg2Rad;
      Vec2 rel = (o.position() - bo.position()).rotated(-bodyRad);
      float ang = (o.rotation() - bo.rotation()) * kDeg2Rad;
      // A changed version does not prove that the collider moved relative to its body, so the
      // relative pose is compared too. The squared limit 1e-12 means a distance of 1e-6 world
      // units.
      if ((rel - c->syncedLocalPos_).sqrLength() > 1e-12f || std::fabs(ang - c->syncedLocalAngle_) > 1e-6f) {
        c->syncedLocalPos_ = rel;
        c->syncedLocalAngle_ = ang;
        setLocalTransform(c->id_, rel, ang);
      }
    } else {
      setStaticTransform(c->id_, o.position(), o.rotation() * kDeg2Rad);
    }
  }
  // 2. The step.
  step(dt);
  // 3. Bodies → objects.
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* rb = bodies_[i].get();
    if (!rb || !rb->body_ || !rb->isActiveAndEnabled()) continue;
    SceneObject& o = rb->object();
    Vec2 p = position(rb->body_);
    float deg = angle(rb->body_) * kRad2Deg;
    // Tiny differences are not written, so a resting body does not keep changing its object's
    // transform version.
    if ((p - o.position()).sqrLength() > 1e-12f) o.setPosition(p);
    if (!rb->freezeRotation && std::fabs(deg - o.rotation()) > 1e-4f) o.setRotation(deg);
    // Taken after the writes above; otherwise the next step would read them as a move by code and
    // teleport the body.
    rb->syncedVersion_ = o.transformVersion();
  }
  // 4. Contacts, from a copy: hooks may create, move and destroy colliders.
  std::vector<ContactEvent> events = contacts();
  for (const ContactEvent& e : events) {
    Collider2D* a = colliderByUser(e.userA);
    Collider2D* b = colliderByUser(e.userB);
    // The first deliver() may destroy either collider. This Ref then yields null for b, and A is
    // looked up again by number.
    Ref<Collider2D> rb(b);
    deliver(a, b, e, true);
    deliver(rb.get(), colliderByUser(e.userA), e, false);
  }
}

void PhysicsScene::layerChanged(SceneObject& o) {
  // Only this object's colliders: scanning the scene's list made building a full field quadratic.
  for (Collider2D* c : o.getComponents<Collider2D>())
    if (c->id_) setLayer(c->id_, o.layer());
}

void installPhysics(Engine& e) {
  // The hooks below keep this pointer, so the engine must outlive them.
  Engine* ep = &e;
  e.setPhysicsWorldFactory([ep] { return std::make_shared<PhysicsScene>(ep->physicsLayers()); });
  e.phases().physicsStep = [](Scene& s, float dt) {
    // Asking hasPhysics() first keeps a scene that never used physics from getting a world here.
    if (s.hasPhysics()) PhysicsScene::of(s).fixedStep(dt);
  };
  e.setLayerChangeHandler([ep](SceneObject& o) {
    if (Scene* s = ep->activeScene(); s && s->hasPhysics() && &o.scene() == s) PhysicsScene::of(*s).layerChanged(o);
  });
}

}  // namespace pv
