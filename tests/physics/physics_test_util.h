// Small helpers shared by the physics tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/physics_world.h"

namespace pv::test {

constexpr float kStep = 0.02f;

inline ColliderId staticBox(PhysicsWorld& w, Vec2 pos, Vec2 size, int layer = 0, bool trigger = false) {
  ColliderDef d;
  d.position = pos;
  d.shape = ShapeDef::box(size);
  d.layer = layer;
  d.trigger = trigger;
  return w.createCollider(d);
}

inline ColliderId staticCircle(PhysicsWorld& w, Vec2 pos, float radius, int layer = 0, bool trigger = false,
                               uint64_t user = 0) {
  ColliderDef d;
  d.position = pos;
  d.shape = ShapeDef::circle(radius);
  d.layer = layer;
  d.trigger = trigger;
  d.user = user;
  return w.createCollider(d);
}

struct BodyWithCollider {
  BodyId body;
  ColliderId collider;
};

inline BodyWithCollider ball(PhysicsWorld& w, Vec2 pos, float radius, BodyType type = BodyType::Dynamic,
                             int layer = 0, bool trigger = false) {
  BodyDef bd;
  bd.type = type;
  bd.position = pos;
  BodyId b = w.createBody(bd);
  ColliderDef cd;
  cd.body = b;
  cd.shape = ShapeDef::circle(radius);
  cd.layer = layer;
  cd.trigger = trigger;
  return {b, w.createCollider(cd)};
}

/// Events of the last step that name both colliders (in either order).
inline std::vector<ContactEvent> between(const PhysicsWorld& w, ColliderId x, ColliderId y) {
  std::vector<ContactEvent> out;
  for (const ContactEvent& e : w.contacts())
    if ((e.a == x && e.b == y) || (e.a == y && e.b == x)) out.push_back(e);
  return out;
}

/// Kinds of the events between x and y in the last step, as a compact string ("B", "S", "E", "BE", "").
inline std::string kinds(const PhysicsWorld& w, ColliderId x, ColliderId y) {
  std::string s;
  for (const ContactEvent& e : between(w, x, y))
    s += e.kind == ContactKind::Begin ? 'B' : e.kind == ContactKind::Stay ? 'S' : 'E';
  return s;
}

inline void steps(PhysicsWorld& w, int n) {
  for (int i = 0; i < n; ++i) w.step(kStep);
}

}  // namespace pv::test
