// Overlap and ray queries. They walk Box2D's broad phase directly so that the layer mask is tested
// before any shape work, and so that a collider containing a ray's origin (which Box2D's shape ray
// casts never report) is found on the same walk.
#include <algorithm>
#include <cmath>
#include <limits>

#include <box2d/b2_distance.h>

#include "engine/core/log.h"
#include "engine/physics/shape_build.h"
#include "engine/physics/world_impl.h"

namespace pv {

using physics_detail::ColliderRec;

namespace {

constexpr float kTouchTolerance = 10.f * b2_epsilon;  // what b2TestOverlap counts as touching
constexpr float kMaxCastLength = 2.f * physics_detail::kMaxCoordinate;

bool contains(const b2AABB& box, b2Vec2 p) {
  return p.x >= box.lowerBound.x && p.x <= box.upperBound.x && p.y >= box.lowerBound.y && p.y <= box.upperBound.y;
}

// Exact overlap with the shape as described: Box2D's polygon skin is left out.
bool overlapsCircle(const b2Fixture* f, int32 child, const b2CircleShape& circle) {
  const b2Shape* s = f->GetShape();
  const b2Transform& xf = f->GetBody()->GetTransform();
  if (s->GetType() == b2Shape::e_circle) {
    const auto* c = static_cast<const b2CircleShape*>(s);
    float reach = c->m_radius + circle.m_radius + kTouchTolerance;
    return b2DistanceSquared(b2Mul(xf, c->m_p), circle.m_p) < reach * reach;
  }
  b2DistanceInput in;
  in.proxyA.Set(s, child);
  in.proxyA.m_radius = 0.f;
  in.proxyB.Set(&circle, 0);
  in.transformA = xf;
  in.transformB.SetIdentity();
  in.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out.distance < kTouchTolerance;
}

struct Found {
  uint64_t serial;
  uint32_t slot;
  bool operator<(const Found& o) const { return serial < o.serial; }
};

struct OverlapQuery {
  const PhysicsWorld::Impl& w;
  const b2BroadPhase& bp;
  b2CircleShape circle;
  LayerMask mask;
  std::vector<Found>& found;

  bool QueryCallback(int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(bp.GetUserData(proxyId));
    const ColliderRec& r = w.recOf(proxy->fixture);
    if ((mask & layerBit(r.layer)) && overlapsCircle(proxy->fixture, proxy->childIndex, circle))
      found.push_back({r.serial, PhysicsWorld::Impl::slotOf(proxy->fixture)});
    return true;
  }
};

struct Hit {
  float fraction;
  uint64_t serial;
  uint32_t slot;
  b2Vec2 normal;
  bool operator<(const Hit& o) const { return fraction != o.fraction ? fraction < o.fraction : serial < o.serial; }
};

// One walk of the broad phase along p1 → p2. With `all` null the walk keeps only the nearest hit and
// shortens the ray as it goes; otherwise it gathers every hit into `all`.
struct RayQuery {
  const PhysicsWorld::Impl& w;
  const b2BroadPhase& bp;
  LayerMask mask;
  b2Vec2 p1;
  b2Vec2 against;  // normal reported for a collider containing p1
  std::vector<Hit>* all;
  Hit best{};
  bool found = false;

  bool hit(const b2FixtureProxy* proxy, const b2RayCastInput* input, Hit& h) const {
    const b2Fixture* f = proxy->fixture;
    const ColliderRec& r = w.recOf(f);
    if (!(mask & layerBit(r.layer))) return false;
    h.serial = r.serial;
    h.slot = PhysicsWorld::Impl::slotOf(f);
    if (contains(proxy->aabb, p1) && f->TestPoint(p1)) {
      h.fraction = 0.f;
      h.normal = against;
      return true;
    }
    if (!input) return false;
    b2RayCastOutput out;
    if (!f->RayCast(&out, *input, proxy->childIndex)) return false;
    h.fraction = out.fraction;
    h.normal = out.normal;
    return true;
  }

  bool keep(const Hit& h) {
    if (all) {
      all->push_back(h);
      return false;
    }
    if (found && !(h < best)) return false;
    best = h;
    found = true;
    return true;
  }

  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    Hit h;
    if (!hit(static_cast<const b2FixtureProxy*>(bp.GetUserData(proxyId)), &input, h) || !keep(h))
      return -1.f;  // keep the current length
    // 0 would stop the walk; other colliders containing the origin must still be seen for a
    // creation-order tie break.
    return std::max(best.fraction, std::numeric_limits<float>::min());
  }

  bool QueryCallback(int32 proxyId) {  // zero-length casts: containment only
    Hit h;
    if (hit(static_cast<const b2FixtureProxy*>(bp.GetUserData(proxyId)), nullptr, h)) keep(h);
    return true;
  }
};

RayHit toRayHit(const PhysicsWorld::Impl& w, const Hit& h, Vec2 a, Vec2 d, float len) {
  RayHit r;
  r.collider = w.idOfSlot(h.slot);
  r.user = w.colliders.at(h.slot).user;
  r.fraction = h.fraction;
  r.distance = h.fraction * len;
  r.point = a + d * h.fraction;
  r.normal = {h.normal.x, h.normal.y};
  return r;
}

// Casts a → b. Fills `out` (sorted) when given, else returns the nearest hit.
std::optional<RayHit> cast(const PhysicsWorld::Impl& w, Vec2 a, Vec2 b, LayerMask mask, std::vector<RayHit>* out) {
  if (!physics_detail::finite(a) || !physics_detail::finite(b)) {
    log::warn("physics: ray or segment cast with non-finite points ignored");
    return std::nullopt;
  }
  const b2BroadPhase& bp = w.world->GetContactManager().m_broadPhase;
  Vec2 d = b - a;
  float len = d.length();
  Vec2 dir = len > 0.f ? d / len : Vec2{};
  std::vector<Hit> hits;
  RayQuery q{w, bp, mask, {a.x, a.y}, {-dir.x, -dir.y}, out ? &hits : nullptr};
  if (len > 1.0e-6f) {
    b2RayCastInput in;
    in.p1 = {a.x, a.y};
    in.p2 = {b.x, b.y};
    in.maxFraction = 1.f;
    bp.RayCast(&q, in);
  } else {
    b2AABB box;
    box.lowerBound = box.upperBound = {a.x, a.y};
    bp.Query(&q, box);
  }
  if (!out) return q.found ? std::optional<RayHit>(toRayHit(w, q.best, a, d, len)) : std::nullopt;
  std::sort(hits.begin(), hits.end());
  out->reserve(hits.size());
  for (const Hit& h : hits) out->push_back(toRayHit(w, h, a, d, len));
  return std::nullopt;
}

Vec2 rayEnd(Vec2 origin, Vec2 dir, float maxDistance) {
  float dist = std::min(maxDistance, kMaxCastLength);
  return origin + dir.normalized() * dist;
}

bool rayUsable(Vec2 dir, float maxDistance) {
  if (std::isnan(maxDistance) || maxDistance < 0.f || !physics_detail::finite(dir)) {
    log::warn("physics: raycast with a bad direction or distance ignored");
    return false;
  }
  return true;
}

}  // namespace

void PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<ColliderId>& out) const {
  out.clear();
  if (!physics_detail::usable(center) || !std::isfinite(radius) || radius < 0.f) {
    log::warn("physics: overlapCircle with a non-finite centre or bad radius ignored");
    return;
  }
  const Impl& w = *impl_;
  const b2BroadPhase& bp = w.world->GetContactManager().m_broadPhase;
  std::vector<Found> found;
  OverlapQuery q{w, bp, {}, mask, found};
  q.circle.m_p = {center.x, center.y};
  q.circle.m_radius = radius;
  b2AABB box;
  box.lowerBound = {center.x - radius, center.y - radius};
  box.upperBound = {center.x + radius, center.y + radius};
  bp.Query(&q, box);
  std::sort(found.begin(), found.end());
  out.reserve(found.size());
  for (const Found& f : found) out.push_back(w.idOfSlot(f.slot));
}

std::vector<ColliderId> PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask mask) const {
  std::vector<ColliderId> out;
  overlapCircle(center, radius, mask, out);
  return out;
}

std::optional<RayHit> PhysicsWorld::raycast(Vec2 origin, Vec2 dir, float maxDistance, LayerMask mask) const {
  if (!rayUsable(dir, maxDistance)) return std::nullopt;
  return cast(*impl_, origin, rayEnd(origin, dir, maxDistance), mask, nullptr);
}

std::vector<RayHit> PhysicsWorld::raycastAll(Vec2 origin, Vec2 dir, float maxDistance, LayerMask mask) const {
  std::vector<RayHit> hits;
  if (rayUsable(dir, maxDistance)) cast(*impl_, origin, rayEnd(origin, dir, maxDistance), mask, &hits);
  return hits;
}

std::optional<RayHit> PhysicsWorld::segmentCast(Vec2 a, Vec2 b, LayerMask mask) const {
  return cast(*impl_, a, b, mask, nullptr);
}

std::vector<RayHit> PhysicsWorld::segmentCastAll(Vec2 a, Vec2 b, LayerMask mask) const {
  std::vector<RayHit> hits;
  cast(*impl_, a, b, mask, &hits);
  return hits;
}

}  // namespace pv
