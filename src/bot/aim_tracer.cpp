/*
 * Predicts one aim as at most two straight segments: a short cast from the launcher and, when a
 * wall ends it, a long cast in the turned direction. `trace` looks for the nearest bubble, then
 * for a wall in front of it, then for a grazed bubble, which overrides both. The constructor looks
 * up the layer masks once and keeps a reference to the physics scene, so an `AimTracer` must not
 * outlive that scene.
 */
#include "bot/aim_tracer.h"

#include <cmath>
#include <string>

#include "bubbles/aim/aim_line.h"
#include "bubbles/aim/aim_math.h"
#include "bubbles/ball.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

namespace {
// The aiming line's own lengths and rules (bubbles/aim/aim_line.cpp).
constexpr float kTraceLength = 100.f;
constexpr float kTraceReflectLength = 1000.f;
constexpr float kTraceNoWallReach = 10.f;
constexpr int kTraceCellLayer = 10;

bool traceCountsAsWall(const std::string& n) { return n != "GameOverBorder" && n != "borderForRoundedLevels"; }
}  // namespace

AimTracer::AimTracer(Scene& s) : ps_(PhysicsScene::of(s)) {
  const PhysicsLayers& layers = s.engine().physicsLayers();
  traceMask_ = ~layers.maskByNames({"Mesh"});
  borderMask_ = layers.maskByNames({"Border"});
  ballMask_ = layers.maskByNames({"Ball"});
  cellMask_ = layerBit(kTraceCellLayer);
}

AimTrace AimTracer::trace(Vec2 from, Vec2 pointer) const {
  AimTrace t;
  const Vec2 dir = (pointer - from).normalized();
  t.firstEnd = from + dir * kTraceNoWallReach;
  // The first bubble or counted wall along the ray ends it; everything else is passed.
  float reach = kTraceLength;
  Ball* first = nullptr;
  Vec2 firstPoint;
  if (auto hit = ps_.segmentCast(from, from + dir * kTraceLength, ballMask_)) {
    Collider2D* c = ps_.component(hit->collider);
    first = c ? c->object().getComponent<Ball>() : nullptr;
    reach = hit->distance;
    firstPoint = hit->point;
  }
  SceneObject* wall = nullptr;
  Vec2 pt;
  float stopAt = reach;
  // Both breaks rely on hits sorted by distance. A wall counts just when it is strictly nearer
  // than the bubble; at equal distance the bubble wins.
  for (const RayHit& h : ps_.segmentCastAll(from, from + dir * kTraceLength, borderMask_)) {
    if (h.distance >= reach) break;
    Collider2D* c = ps_.component(h.collider);
    if (c && traceCountsAsWall(c->object().name())) {
      wall = &c->object();
      pt = h.point;
      stopAt = h.distance;
      break;
    }
  }
  // The line ends on a bubble it slipped past (AimLine::slipHit).
  if (std::optional<RayHit> grazed = AimLine::slipHit(ps_, from, dir, stopAt, ballMask_)) {
    Collider2D* c = ps_.component(grazed->collider);
    t.end = AimTrace::End::Bubble;
    t.bubble = c ? c->object().getComponent<Ball>() : nullptr;
    t.firstEnd = from + dir * grazed->distance;
    return t;
  }
  if (!wall) {
    if (first) {
      t.end = AimTrace::End::Bubble;
      t.bubble = first;
      t.firstEnd = firstPoint;
    }
    return t;
  }

  // A wall. The line's extra turn depends on which side its previous segment ended: for a held
  // pointer that is 10 units out towards the pointer (the launcher bubble is met first, inside).
  const float addAngle = t.firstEnd.x < 0.f ? 10.f : 180.f;
  t.wallPoint = pt;
  // `addAngle` above read the old `firstEnd`, so this overwrite has to come after it.
  t.firstEnd = pt;
  if (wall->name() == "TopBorder") {
    t.end = AimTrace::End::TopWall;
    // Casts back from the wall towards the launcher, so the first empty cell found is the one
    // nearest the wall. Occupied cells are skipped, and `topCell` stays null if none is free.
    for (const RayHit& h : ps_.segmentCastAll(pt, from, cellMask_)) {
      Collider2D* c = ps_.component(h.collider);
      GridCell* sq = c ? c->object().getComponent<GridCell>() : nullptr;
      if (sq && !sq->ball()) {
        t.topCell = sq;
        break;
      }
    }
  } else {
    t.end = AimTrace::End::WallOnly;
  }
  float theta = 0.f;
  if (!aim::samePoint(pt, from))
    theta = aim::unsignedAngleDeg(from - pt, pt.x <= 0.f ? Vec2{0.f, -100.f} : Vec2{0.f, 100.f});
  // Example on the right: from (0, 0) to a wall point (3, 4), theta is 143.13 and 180 is added;
  // 323.13 degrees gives `back` = (-60, 80), the mirrored direction.
  const float alpha = (theta + addAngle) * 0.017453292519943295f;
  const Vec2 back{100.f * std::sin(alpha), 100.f * std::cos(alpha)};
  if (auto hit = ps_.raycast(pt, back, kTraceReflectLength, ballMask_)) {
    if (std::optional<RayHit> grazed = AimLine::slipHit(ps_, pt, back.normalized(), hit->distance, ballMask_)) hit = grazed;
    Collider2D* c = ps_.component(hit->collider);
    t.bubble = c ? c->object().getComponent<Ball>() : nullptr;
    t.touchTheBorder = t.bubble != nullptr;
    // A top wall hit keeps its kind even if the turned ray meets a bubble; `bubble` and
    // `touchTheBorder` are then set as well.
    if (t.end == AimTrace::End::WallOnly && t.bubble) t.end = AimTrace::End::WallBubble;
  }
  return t;
}

}  // namespace pv
