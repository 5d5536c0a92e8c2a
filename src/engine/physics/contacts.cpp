// Stepping and contact events.
//
// After Box2D steps, the set of touching pairs is read from its contact list (plus the trigger pairs
// Box2D never creates, see collectKinematicTriggerPairs), sorted by collider serial and compared with
// the previous step's set: new pairs Begin, kept pairs Stay, missing pairs End. Reading the outcome
// rather than trusting begin/end callbacks keeps shape rebuilds, disables and destroys exact: a pair
// whose collider died is simply dropped, and a rebuilt fixture that still touches stays in "Stay".
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/world_impl.h"

namespace pv {

using physics_detail::ColliderRec;
using physics_detail::TouchPair;

namespace physics_detail {

bool LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return w_.layers.collides(w_.recOf(a).layer, w_.recOf(b).layer);
}

void BeginRecorder::BeginContact(b2Contact* c) {
  TouchPair p = w_.makePair(c->GetFixtureA(), c->GetFixtureB());
  if (!p.trigger) {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    int n = c->GetManifold()->pointCount;
    b2Vec2 pt = n == 2 ? 0.5f * (wm.points[0] + wm.points[1]) : wm.points[0];
    p.point = {pt.x, pt.y};
    p.normal = p.swapped ? Vec2{-wm.normal.x, -wm.normal.y} : Vec2{wm.normal.x, wm.normal.y};
  }
  w_.begun.push_back(p);
}

}  // namespace physics_detail

TouchPair PhysicsWorld::Impl::makePair(const b2Fixture* fa, const b2Fixture* fb) const {
  uint32_t ia = slotOf(fa), ib = slotOf(fb);
  const ColliderRec& ra = colliders.at(ia);
  const ColliderRec& rb = colliders.at(ib);
  TouchPair p;
  p.trigger = ra.trigger || rb.trigger;
  p.swapped = rb.serial < ra.serial;
  if (p.swapped) std::swap(ia, ib);
  p.a = idOfSlot(ia);
  p.b = idOfSlot(ib);
  p.sa = colliders.at(ia).serial;
  p.sb = colliders.at(ib).serial;
  return p;
}

namespace {

// Candidates around one fixture of a kinematic body, for collectKinematicTriggerPairs.
struct KinematicTriggerQuery {
  const PhysicsWorld::Impl& w;
  const b2BroadPhase& bp;
  const b2Fixture* self;
  std::vector<TouchPair>& out;

  bool QueryCallback(int32 proxyId) {
    const b2Fixture* other = static_cast<b2FixtureProxy*>(bp.GetUserData(proxyId))->fixture;
    const b2Body* ob = other->GetBody();
    const b2Body* sb = self->GetBody();
    if (ob == sb || ob->GetType() == b2_dynamicBody) return true;  // Box2D's own contacts cover it
    if (!self->IsSensor() && !other->IsSensor()) return true;
    const ColliderRec& rs = w.recOf(self);
    const ColliderRec& ro = w.recOf(other);
    if (ob->GetType() == b2_kinematicBody && ro.serial < rs.serial) return true;  // found from the other side
    if (!w.layers.collides(rs.layer, ro.layer)) return true;
    if (!b2TestOverlap(self->GetShape(), 0, other->GetShape(), 0, sb->GetTransform(), ob->GetTransform()))
      return true;
    TouchPair p = w.makePair(self, other);
    out.push_back(p);
    return true;
  }
};

ContactEvent eventOf(ContactKind kind, const TouchPair& p, const PhysicsWorld::Impl& w) {
  ContactEvent e;
  e.kind = kind;
  e.trigger = p.trigger;
  e.a = p.a;
  e.b = p.b;
  e.userA = w.colliders.at(p.a.index).user;
  e.userB = w.colliders.at(p.b.index).user;
  if (p.trigger || kind == ContactKind::End) return e;
  if (p.contact) {
    b2WorldManifold wm;
    p.contact->GetWorldManifold(&wm);
    int n = p.contact->GetManifold()->pointCount;
    b2Vec2 pt = n == 2 ? 0.5f * (wm.points[0] + wm.points[1]) : wm.points[0];
    e.point = {pt.x, pt.y};
    e.normal = p.swapped ? Vec2{-wm.normal.x, -wm.normal.y} : Vec2{wm.normal.x, wm.normal.y};
  } else {
    e.point = p.point;
    e.normal = p.normal;
  }
  return e;
}

}  // namespace

// Box2D only makes contacts when one side is dynamic. A trigger on or against a kinematic body (a
// static trigger around a kinematic body, a kinematic trigger over static colliders) is tested here,
// at the same moment Box2D tests its own pairs: before the step moves anything.
void PhysicsWorld::Impl::collectKinematicTriggerPairs(std::vector<TouchPair>& out) const {
  const b2BroadPhase& bp = world->GetContactManager().m_broadPhase;
  for (uint32_t i = 0, n = bodies.capacity(); i < n; ++i) {
    if (!bodies.live(i)) continue;
    const b2Body* b = bodies.at(i).body;
    if (b->GetType() != b2_kinematicBody || !b->IsEnabled()) continue;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, b->GetTransform(), 0);
      KinematicTriggerQuery q{*this, bp, f, out};
      bp.Query(&q, box);
    }
  }
}

void PhysicsWorld::Impl::publishContacts() {
  std::vector<TouchPair>& now = scratch;  // already holds the kinematic trigger pairs
  for (const b2Contact* c = world->GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    TouchPair p = makePair(c->GetFixtureA(), c->GetFixtureB());
    p.contact = c;
    now.push_back(p);
  }
  std::sort(now.begin(), now.end());

  if (!begun.empty()) {
    std::sort(begun.begin(), begun.end());
    size_t before = now.size();
    for (size_t i = 0; i < begun.size(); ++i) {
      if (i > 0 && begun[i].samePair(begun[i - 1])) continue;
      if (std::binary_search(now.begin(), now.begin() + long(before), begun[i])) continue;
      TouchPair p = begun[i];
      p.flash = true;
      now.push_back(p);
    }
    if (now.size() != before) std::inplace_merge(now.begin(), now.begin() + long(before), now.end());
    begun.clear();
  }

  events.clear();
  auto alive = [&](const TouchPair& p) { return collider(p.a) && collider(p.b); };
  size_t i = 0, j = 0;
  while (i < touching.size() || j < now.size()) {
    if (j == now.size() || (i < touching.size() && touching[i] < now[j])) {
      // A pair whose collider died since is dropped without an End.
      if (alive(touching[i])) events.push_back(eventOf(ContactKind::End, touching[i], *this));
      ++i;
    } else if (i == touching.size() || now[j] < touching[i]) {
      events.push_back(eventOf(ContactKind::Begin, now[j], *this));
      if (now[j].flash) events.push_back(eventOf(ContactKind::End, now[j], *this));
      ++j;
    } else {
      events.push_back(eventOf(now[j].flash ? ContactKind::End : ContactKind::Stay, now[j], *this));
      ++i;
      ++j;
    }
  }

  std::erase_if(now, [](const TouchPair& p) { return p.flash; });
  for (TouchPair& p : now) p.contact = nullptr;
  touching.swap(now);
  now.clear();
}

void PhysicsWorld::step(float dt) {
  Impl& w = *impl_;
  if (!(dt > 0.f) || !std::isfinite(dt)) {
    log::warn("physics: step with dt {} ignored", dt);
    return;
  }
  if (w.pairsDirty) {
    // Refiltered or rebuilt fixtures wait in the broad phase's move buffer; pair them now so that
    // this step already tests them, as Box2D does for fixtures created since the last step.
    const_cast<b2ContactManager&>(w.world->GetContactManager()).FindNewContacts();
    w.pairsDirty = false;
  }
  w.scratch.clear();
  w.collectKinematicTriggerPairs(w.scratch);
  w.begun.clear();
  w.world->Step(dt, w.velocityIterations, w.positionIterations);
  ++w.steps;
  w.publishContacts();
}

}  // namespace pv
