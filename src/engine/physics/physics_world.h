// PhysicsWorld: one Box2D world (one per scene) behind ids, with 32 layers, triggers, contact events
// delivered after each step, and layer-masked queries.
//
// The world knows nothing of scene objects. Bodies and colliders are made from plain descriptions and
// named by generational ids (physics_ids.h); a dead id is harmless everywhere. Units are world units
// (metres-like), seconds and radians.
//
// Rules of meeting: a dynamic body meets static colliders and every other body; a kinematic body meets
// dynamic bodies; two static colliders never meet. Triggers report overlaps with every collider they
// touch, static and kinematic ones included (except another static collider). On top of that, the
// layer matrix decides (it applies to triggers too).
//
// When calls are allowed: anywhere on the thread that owns the world. Nothing is called back during
// step(): contacts are collected while Box2D steps and published as a list when step() returns, so
// gameplay code reacting to them may create, move and destroy freely (iterate a copy of the list when
// you do, or check isValid on the ids you meet).
//
// Bad input (non-finite numbers, a degenerate polygon, an out-of-range layer) is logged and refused
// or clamped; it never reaches Box2D.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/physics/body_def.h"
#include "engine/physics/collider_def.h"
#include "engine/physics/contact_event.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_ids.h"
#include "engine/physics/ray_hit.h"

namespace pv {

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Vec2 gravity = {0.f, -9.81f});
  virtual ~PhysicsWorld();  // the engine extends it with its component table
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- stepping
  void setGravity(Vec2 g);
  Vec2 gravity() const;
  /// Box2D solver iterations (default 8 velocity, 3 position); values below 1 become 1.
  void setIterations(int velocity, int position);
  /// Advances the world by `dt` seconds (> 0; anything else is ignored with a warning), then
  /// publishes the step's contacts.
  void step(float dt);
  /// Steps taken so far.
  uint64_t stepCount() const;
  /// Contact events of the last step, sorted by pair (creation order of `a`, then of `b`). The list is
  /// replaced by the next step and left untouched until then, even when colliders are destroyed.
  const std::vector<ContactEvent>& contacts() const;

  // --- layers
  const PhysicsLayers& layers() const;
  /// Replaces names and matrix; existing pairs are filtered again at once.
  void setLayers(const PhysicsLayers& layers);
  void setLayerName(int layer, std::string name);
  /// Layer index with this name, or -1.
  int layerByName(std::string_view name) const;
  /// Symmetric; applies to existing pairs at once (a pair that may no longer meet ends next step).
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // --- bodies
  /// A non-finite position or velocity in `def` is replaced by zero (logged).
  BodyId createBody(const BodyDef& def);
  /// Destroys the body and every collider on it; their pairs end silently (no End event).
  void destroyBody(BodyId id);
  bool isValid(BodyId id) const;
  /// Teleport: the body is placed without sweeping; touching bodies are woken.
  void setTransform(BodyId id, Vec2 position, float angle);
  Vec2 position(BodyId id) const;
  float angle(BodyId id) const;
  void setLinearVelocity(BodyId id, Vec2 v);
  Vec2 linearVelocity(BodyId id) const;
  /// Ignored (kept at 0) for a fixed-rotation body.
  void setAngularVelocity(BodyId id, float radiansPerSecond);
  float angularVelocity(BodyId id) const;
  /// Changes the velocity at once by impulse / mass (dynamic bodies only; wakes the body).
  void applyImpulse(BodyId id, Vec2 impulse);
  /// Adds a force applied during the next step only (dynamic bodies only; wakes the body).
  void addForce(BodyId id, Vec2 force);
  void setGravityScale(BodyId id, float scale);
  float gravityScale(BodyId id) const;
  void setLinearDamping(BodyId id, float damping);
  /// A fixed-rotation body never turns: its angular velocity is set to 0.
  void setFixedRotation(BodyId id, bool fixed);
  void setBullet(BodyId id, bool bullet);
  void setType(BodyId id, BodyType type);
  BodyType type(BodyId id) const;
  void setAwake(BodyId id, bool awake);
  bool isAwake(BodyId id) const;
  /// A disabled body and its colliders touch nothing, are not simulated and not queried.
  void setBodyEnabled(BodyId id, bool enabled);
  bool isBodyEnabled(BodyId id) const;
  float mass(BodyId id) const;
  uint64_t bodyUser(BodyId id) const;

  // --- colliders
  /// Returns none (logged) for an invalid polygon or a body id that is no longer valid.
  ColliderId createCollider(const ColliderDef& def);
  /// Its pairs end silently: no End event, and no event of a later step names it.
  void destroyCollider(ColliderId id);
  bool isValid(ColliderId id) const;
  /// Shape changes keep the id, layer, user id and current touching pairs (a pair still touching
  /// after the next step reports Stay, not a new Begin). False (shape unchanged) for an invalid shape.
  bool setShape(ColliderId id, const ShapeDef& shape);
  bool setCircle(ColliderId id, float radius, Vec2 offset = {});
  bool setBox(ColliderId id, Vec2 size, Vec2 offset = {}, float angle = 0.f);
  bool setPolygon(ColliderId id, std::span<const Vec2> points);
  ShapeDef shape(ColliderId id) const;
  /// Static colliders only: teleports to a world pose. Bodies it now overlaps start touching at the
  /// next step; bodies around it are woken.
  void setStaticTransform(ColliderId id, Vec2 position, float angle);
  /// Colliders on a body only: moves the collider's frame within the body's local space.
  void setLocalTransform(ColliderId id, Vec2 position, float angle);
  /// World pose of the collider's frame.
  Vec2 colliderPosition(ColliderId id) const;
  float colliderAngle(ColliderId id) const;
  /// 0–31 (others are clamped, logged). Takes effect at once for queries and existing pairs.
  void setLayer(ColliderId id, int layer);
  int layer(ColliderId id) const;
  void setTrigger(ColliderId id, bool trigger);
  bool isTrigger(ColliderId id) const;
  /// Disabling ends the collider's pairs at the next step (End events) and hides it from queries.
  void setEnabled(ColliderId id, bool enabled);
  bool isEnabled(ColliderId id) const;
  void setMaterial(ColliderId id, float density, float friction, float restitution);
  /// None for a static collider.
  BodyId colliderBody(ColliderId id) const;
  uint64_t colliderUser(ColliderId id) const;

  // --- queries: exact shapes, triggers included, disabled colliders excluded; a query may start
  // inside a collider. Results with equal distance are in creation order.
  /// Colliders overlapping the circle, in creation order.
  std::vector<ColliderId> overlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers) const;
  /// Same, into `out` (cleared first) so that a caller can reuse its buffer.
  void overlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<ColliderId>& out) const;
  /// First hit along `dir` (any length, normalised here) within `maxDistance`. A collider containing
  /// the origin is hit at distance 0.
  std::optional<RayHit> raycast(Vec2 origin, Vec2 dir, float maxDistance, LayerMask mask = kAllLayers) const;
  /// Every hit (one per collider), nearest first.
  std::vector<RayHit> raycastAll(Vec2 origin, Vec2 dir, float maxDistance, LayerMask mask = kAllLayers) const;
  std::optional<RayHit> segmentCast(Vec2 a, Vec2 b, LayerMask mask = kAllLayers) const;
  std::vector<RayHit> segmentCastAll(Vec2 a, Vec2 b, LayerMask mask = kAllLayers) const;

  size_t bodyCount() const;
  size_t colliderCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace pv
