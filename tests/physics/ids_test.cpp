// Generational ids: dead ids are harmless everywhere and never reach a newer object.
#include "physics_test_util.h"

namespace pv::test {
namespace {

TEST(Ids, DestroyedColliderIdIsDeadAndCallsAreNoOps) {
  PhysicsWorld w;
  ColliderId c = staticCircle(w, {0.f, 0.f}, 0.5f, 3, false, 42);
  ASSERT_TRUE(c);
  ASSERT_TRUE(w.isValid(c));
  w.destroyCollider(c);
  EXPECT_FALSE(w.isValid(c));
  w.destroyCollider(c);  // twice: harmless
  EXPECT_FALSE(w.setCircle(c, 1.f));
  w.setLayer(c, 4);
  w.setTrigger(c, true);
  w.setEnabled(c, false);
  w.setStaticTransform(c, {1.f, 1.f}, 0.f);
  w.setMaterial(c, 1.f, 1.f, 1.f);
  EXPECT_EQ(w.colliderUser(c), 0u);
  EXPECT_EQ(w.layer(c), 0);
  EXPECT_FALSE(w.isTrigger(c));
  EXPECT_FALSE(w.colliderBody(c));
  EXPECT_EQ(w.colliderCount(), 0u);

  // The slot is reused under a new generation: the old id does not reach the new collider.
  ColliderId d = staticCircle(w, {0.f, 0.f}, 0.5f, 5, false, 43);
  EXPECT_EQ(d.index, c.index);
  EXPECT_NE(d, c);
  EXPECT_FALSE(w.isValid(c));
  w.destroyCollider(c);
  EXPECT_TRUE(w.isValid(d));
  EXPECT_EQ(w.colliderUser(d), 43u);
  EXPECT_EQ(w.layer(d), 5);
}

TEST(Ids, DestroyingABodyDestroysItsCollidersOnly) {
  PhysicsWorld w;
  ColliderId ground = staticBox(w, {0.f, -0.5f}, {10.f, 1.f});
  auto b = ball(w, {0.f, 0.24f}, 0.25f);
  ColliderDef extra;
  extra.body = b.body;
  extra.position = {0.f, 0.5f};
  extra.shape = ShapeDef::box({0.2f, 0.2f});
  extra.enabled = false;  // a disabled collider is destroyed with its body too
  ColliderId c2 = w.createCollider(extra);
  ASSERT_TRUE(w.isValid(c2));
  EXPECT_EQ(w.colliderBody(c2), b.body);
  w.step(kStep);
  ASSERT_EQ(kinds(w, ground, b.collider), "B");
  w.destroyBody(b.body);
  EXPECT_FALSE(w.isValid(b.body));
  EXPECT_FALSE(w.isValid(b.collider));
  EXPECT_FALSE(w.isValid(c2));
  EXPECT_TRUE(w.isValid(ground));
  EXPECT_EQ(w.bodyCount(), 0u);
  EXPECT_EQ(w.colliderCount(), 1u);
  // Dead body ids: no-ops with defaults; a collider cannot be put on a dead body.
  w.setTransform(b.body, {1.f, 1.f}, 0.f);
  w.applyImpulse(b.body, {1.f, 0.f});
  w.setType(b.body, BodyType::Kinematic);
  w.destroyBody(b.body);
  EXPECT_EQ(w.position(b.body), (Vec2{}));
  EXPECT_FALSE(w.isAwake(b.body));
  extra.enabled = true;
  EXPECT_FALSE(w.createCollider(extra));
  w.step(kStep);
  EXPECT_TRUE(w.contacts().empty());  // the pair ended silently
}

TEST(Ids, DefaultIdsAreNone) {
  PhysicsWorld w;
  EXPECT_FALSE(ColliderId{});
  EXPECT_FALSE(BodyId{});
  EXPECT_FALSE(w.isValid(ColliderId{}));
  EXPECT_FALSE(w.isValid(BodyId{}));
  w.destroyCollider(ColliderId{});
  w.destroyBody(BodyId{});
}

}  // namespace
}  // namespace pv::test
