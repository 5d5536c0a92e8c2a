// The wobble: a bubble that has just taken its cell nudges the bubbles touching it, each of them
// passes the nudge on to its own neighbours, and every nudged bubble swings out and back once, so the
// field ripples away from the hit. The controller's animTable keeps a bubble from being nudged twice
// by one hit and bounds the ripple to 50 bubbles.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bubbles/ball.h"
#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

namespace {
constexpr size_t kWobbleTableCap = 50;
constexpr float kWobbleReach = 0.5f;
constexpr float kWobbleNeighbourForce = 0.15f;

bool wobbleHasRoom(const AnimTable& table) { return table.size() < kWobbleTableCap; }
}  // namespace

void Ball::playHitWobble(Vec2 newBallPos, AnimTable& table) {
  Scene& s = scene();
  PhysicsScene& ps = PhysicsScene::of(s);
  const LayerMask ballMask = s.engine().physicsLayers().maskByNames({"Ball"});
  // Handles, not pointers: the recursion below runs other bubbles' code between two of these.
  std::vector<ObjectHandle> near;
  for (ColliderId id : ps.overlapCircle(object().position(), kWobbleReach, ballMask))
    if (Collider2D* c = ps.component(id)) near.push_back(c->object().handle());
  if (near.empty()) return;
  const Vec2 firstPos = near.front() ? near.front()->position() : object().position();
  const ObjectHandle me = objectHandle();

  for (const ObjectHandle& h : near) {
    SceneObject* o = h.get();
    if (!o || h == me || table.contains(h)) continue;
    if (!wobbleHasRoom(table)) continue;
    if (Ball* b = o->getComponent<Ball>()) b->startHitWobble(newBallPos, kWobbleNeighbourForce, table);
  }
  // The hit bubble itself swings too when the ripple did not come back to it; like every other
  // bubble it only does so while the ripple has room left.
  if (!table.contains(me) && wobbleHasRoom(table)) startHitWobble(firstPos, 0.f, table);
}

void Ball::startHitWobble(Vec2 newBallPos, float force, AnimTable& table) {
  if (animStarted) return;
  // A routine cannot start on an inactive object, and without it the bubble would never enter the
  // table: the ripple would come back to it for ever.
  if (!alive() || !object().activeInHierarchy()) return;
  startRoutine(wobbleRoutine(newBallPos, force, table));
  playHitWobble(newBallPos, table);
}

Routine Ball::wobbleRoutine(Vec2 from, float force, AnimTable& table) {
  // `table` is used only here, before the first wait: the caller's table may be cleared or gone later.
  animStarted = true;
  table[objectHandle()] = objectHandle();
  // A rotating centre bubble holds the field together and never moves.
  if (object().compareTag("centerball")) co_return;

  co_await NextPhysicsStep{};
  if (destroyed || falling) co_return;
  SceneObject* container = object().parent();
  if (!container) {
    animStarted = false;
    co_return;
  }
  // The push is worked out in world space and applied in the container's frame, which turns with the
  // grid of a rotating level.
  const Vec2 here = object().position();
  const float f = 1.f / Vec2::distance(here, from) + force;
  const float turn = container->parent() ? container->parent()->rotation() : 0.f;
  const Vec2 d = (here - from).rotated(-turn * kDeg2Rad).normalized();
  const Vec2 start = object().localPosition();
  const Vec2 dest = start + d * f / 10.f;
  const float speed = 5.f * f;

  // A bubble sitting exactly on the push point has no direction to go (the sum above is not a
  // number): it stays where it is.
  if (std::isfinite(dest.x) && std::isfinite(dest.y)) {
    Vec2 legFrom = start, legTo = dest;
    for (int leg = 0; leg < 2; ++leg) {
      const double t0 = scene().engine().time().time;
      float t = 0.f;
      while (t < 1.f) {
        t = std::clamp(float((scene().engine().time().time - t0) * double(speed)), 0.f, 1.f);
        object().setLocalPosition(Vec2::lerp(legFrom, legTo, t));
        co_await EndOfFrame{};
        // A popped or falling bubble belongs to its own motion now.
        if (destroyed || falling) co_return;
      }
      legFrom = object().localPosition();
      legTo = start;
    }
  }
  object().setLocalPosition(start);
  animStarted = false;
}

}  // namespace pv
