// Collider2D and its shapes: a circle, a box or a convex polygon on a scene object. The collider's
// physics layer is its object's layer. Sizes are in the object's local units and scale with it.
//
// Set fields before the object wakes; at run time use the setters (the shape changes at once). A
// collider is live while it is active and enabled; disabling it ends its contacts at the next step.
#pragma once
#include <vector>

#include "engine/object/component.h"
#include "engine/physics/collider_def.h"
#include "engine/physics/physics_ids.h"

namespace pv {

class PhysicsScene;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;
  float density = 1.f;
  float friction = 0.2f;
  float bounciness = 0.f;

  void setTrigger(bool on);
  void setOffset(Vec2 o);
  ColliderId id() const { return id_; }
  /// The body this collider belongs to, or nullptr when static.
  Rigidbody2D* attachedRigidbody() const;
  /// True when the world point is inside the collider.
  bool overlapPoint(Vec2 p) const;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  /// Shape in the object's local units (before scale).
  virtual ShapeDef localShape() const = 0;
  /// Destroys and recreates the collider (it may now belong to another body).
  void reshape();
  /// Applies a changed shape to the live collider, keeping its contacts.
  void reshapeInPlace();

 private:
  friend class PhysicsScene;
  friend class Rigidbody2D;
  void create();
  ShapeDef scaledShape(Vec2 scale) const;
  PhysicsScene* world() const;
  ColliderId id_;
  uint64_t user_ = 0;
  Ref<Rigidbody2D> rb_;
  uint64_t syncedVersion_ = 0;
  Vec2 syncedScale_{1, 1};
  Vec2 syncedLocalPos_;
  float syncedLocalAngle_ = 0;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  void setRadius(float r);

 protected:
  ShapeDef localShape() const override { return ShapeDef::circle(radius, offset); }
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1.f, 1.f};
  void setSize(Vec2 s);

 protected:
  ShapeDef localShape() const override { return ShapeDef::box(size, offset); }
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
  void setPoints(std::vector<Vec2> p);

 protected:
  ShapeDef localShape() const override;
};

}  // namespace pv
