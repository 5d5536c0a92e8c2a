// Rigidbody2D: gives its object a moving physics body. Colliders on the object or its children join
// the body; colliders with no body above them are static.
//
// Set the public fields before the object wakes (scene data); later changes go through the setters.
// The body follows the object's transform when code moves the object (a teleport at the next step),
// and the object follows the body after each step. Units: world units, seconds, degrees for the
// object's rotation (the body works in radians).
#pragma once
#include "engine/object/component.h"
#include "engine/physics/body_def.h"
#include "engine/physics/physics_ids.h"

namespace pv {

class PhysicsScene;

class Rigidbody2D : public Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1.f;
  bool freezeRotation = false;
  bool bullet = false;
  float linearDamping = 0.f;

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;
  void setAngularVelocity(float degPerSecond);
  /// A force applied during the next physics step only.
  void addForce(Vec2 force);
  void addImpulse(Vec2 impulse);
  void setGravityScale(float s);
  void setBodyType(BodyType t);
  void setFreezeRotation(bool on);
  /// Moves the body (and the object) at once.
  void movePosition(Vec2 p);
  BodyId body() const { return body_; }
  /// Creates the body if needed (colliders call it when they join).
  BodyId ensureBody();

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class PhysicsScene;
  friend class Collider2D;
  bool leaving_ = false;  // being removed: colliders must not join it again
  PhysicsScene* world() const;
  BodyId body_;
  uint64_t syncedVersion_ = 0;
};

}  // namespace pv
