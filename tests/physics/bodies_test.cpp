// Bodies: forces, impulses, types, teleports and flags.
#include <cmath>

#include "physics_test_util.h"

namespace pv::test {
namespace {

// A ball of radius 0.5 in a world without gravity, so only what a test applies can move it. The
// members initialise in declaration order: the ball needs the world, and the mass needs both.
struct Free : ::testing::Test {
  PhysicsWorld w{Vec2{0.f, 0.f}};
  BodyWithCollider b = ball(w, {0.f, 0.f}, 0.5f);
  float m = w.mass(b.body);
};

TEST_F(Free, MassComesFromDensityAndShape) {
  // Mass is density times area: 1 × π × 0.5² = 0.25π.
  EXPECT_NEAR(m, kPi * 0.25f, 1e-4f);
  w.setMaterial(b.collider, 2.f, 0.5f, 0.f);
  EXPECT_NEAR(w.mass(b.body), 2.f * kPi * 0.25f, 1e-4f);
  // The new shape keeps the density of 2, so radius 1 gives 2π.
  w.setCircle(b.collider, 1.f);
  EXPECT_NEAR(w.mass(b.body), 2.f * kPi, 1e-3f);
}

TEST_F(Free, ForceActsForOneStepOnly) {
  w.addForce(b.body, {m * 10.f, 0.f});  // 10 units/s² for one 0.02 s step
  w.step(kStep);
  // The force is used up by the first step: 10 × 0.02 = 0.2. The second step leaves the speed
  // unchanged.
  EXPECT_NEAR(w.linearVelocity(b.body).x, 0.2f, 1e-4f);
  w.step(kStep);
  EXPECT_NEAR(w.linearVelocity(b.body).x, 0.2f, 1e-4f);
}

TEST_F(Free, ImpulseChangesVelocityAtOnce) {
  w.applyImpulse(b.body, {0.f, m * 3.f});
  // Checked before any step, because an impulse divides by the mass and changes the velocity
  // immediately.
  EXPECT_NEAR(w.linearVelocity(b.body).y, 3.f, 1e-4f);
  w.step(kStep);
  EXPECT_NEAR(w.position(b.body).y, 0.06f, 1e-4f);
}

TEST(Bodies, GravityScaleAndKinematicBodiesIgnoreGravity) {
  PhysicsWorld w;
  EXPECT_EQ(w.gravity(), (Vec2{0.f, -9.81f}));
  auto normal = ball(w, {0.f, 0.f}, 0.1f);
  auto floaty = ball(w, {2.f, 0.f}, 0.1f);
  auto kin = ball(w, {4.f, 0.f}, 0.1f, BodyType::Kinematic);
  w.setGravityScale(floaty.body, 0.f);
  w.setLinearVelocity(kin.body, {0.f, 1.f});
  // Fifty steps of 0.02 s make one second, so the falling ball reaches -9.81 and the kinematic
  // one, at speed 1, rises by 1.
  steps(w, 50);
  EXPECT_NEAR(w.linearVelocity(normal.body).y, -9.81f, 1e-3f);
  EXPECT_EQ(w.position(floaty.body).y, 0.f);
  EXPECT_NEAR(w.position(kin.body).y, 1.f, 1e-4f);
  EXPECT_EQ(w.type(kin.body), BodyType::Kinematic);
  // Once dynamic, the body feels gravity from the next step, so its upward speed drops below 1.
  w.setType(kin.body, BodyType::Dynamic);
  w.step(kStep);
  EXPECT_LT(w.linearVelocity(kin.body).y, 1.f);
  w.setGravity({0.f, 0.f});
  EXPECT_EQ(w.gravity(), (Vec2{}));
}

TEST(Bodies, TeleportWakesAndKeepsVelocity) {
  PhysicsWorld w;
  staticBox(w, {0.f, -0.5f}, {10.f, 1.f});
  auto b = ball(w, {0.f, 0.25f}, 0.25f);
  // The ball starts resting on the box's top at y = 0. Four seconds of steps let it fall asleep.
  steps(w, 200);
  ASSERT_FALSE(w.isAwake(b.body));
  // A body left asleep would hang in the air at its new place, so the teleport has to wake it.
  w.setTransform(b.body, {1.f, 3.f}, 0.5f);
  EXPECT_TRUE(w.isAwake(b.body));
  EXPECT_EQ(w.position(b.body), (Vec2{1.f, 3.f}));
  EXPECT_EQ(w.angle(b.body), 0.5f);
  steps(w, 10);
  EXPECT_LT(w.position(b.body).y, 3.f);
  w.setAwake(b.body, false);
  EXPECT_FALSE(w.isAwake(b.body));
}

TEST(Bodies, FixedRotationAndAngularVelocity) {
  PhysicsWorld w(Vec2{0.f, 0.f});
  auto b = ball(w, {0.f, 0.f}, 0.5f);
  w.setAngularVelocity(b.body, 2.f);
  w.step(kStep);
  EXPECT_NEAR(w.angle(b.body), 0.04f, 1e-5f);
  EXPECT_EQ(w.angularVelocity(b.body), 2.f);
  w.setFixedRotation(b.body, true);
  // Setting a spin on a body with fixed rotation must not turn it: the angle stays at 2 × 0.02 =
  // 0.04.
  w.setAngularVelocity(b.body, 2.f);
  w.step(kStep);
  EXPECT_NEAR(w.angle(b.body), 0.04f, 1e-5f);
}

TEST(Bodies, BulletDoesNotTunnelThroughAThinWall) {
  PhysicsWorld w(Vec2{0.f, 0.f});
  ColliderId wall = staticBox(w, {5.f, 0.f}, {0.05f, 4.f});
  BodyDef bd;
  bd.position = {0.f, 0.f};
  // Checked only at the ends of steps, the ball would jump from x = 0 to 8 and miss the thin wall
  // at 5. The bullet flag makes the step look along the path.
  bd.linearVelocity = {400.f, 0.f};  // 8 units per step
  bd.bullet = true;
  bd.user = 77;
  BodyId b = w.createBody(bd);
  EXPECT_EQ(w.bodyUser(b), 77u);
  ColliderDef cd;
  cd.body = b;
  cd.shape = ShapeDef::circle(0.1f);
  ColliderId c = w.createCollider(cd);
  bool began = false;
  for (int i = 0; i < 3; ++i) {
    w.step(kStep);
    // Events are gathered after each step, since the contact may begin in any of the three.
    began |= kinds(w, wall, c).find('B') != std::string::npos;
  }
  EXPECT_TRUE(began);
  EXPECT_LT(w.position(b).x, 5.f);
}

TEST(Bodies, NonFiniteInputIsRefused) {
  PhysicsWorld w;
  const float nan = std::nanf("");
  BodyDef bd;
  bd.position = {nan, 1.f};
  bd.angle = INFINITY;
  BodyId b = w.createBody(bd);
  ASSERT_TRUE(w.isValid(b));
  // A body with unusable values is still created, with zero in place of its position and angle.
  EXPECT_EQ(w.position(b), (Vec2{}));
  EXPECT_EQ(w.angle(b), 0.f);
  // A valid place is set first, so the refused teleports can be seen to leave it untouched.
  w.setTransform(b, {1.f, 1.f}, 0.f);
  w.setTransform(b, {nan, 0.f}, 0.f);
  w.setTransform(b, {2e7f, 0.f}, 0.f);  // beyond the usable range
  EXPECT_EQ(w.position(b), (Vec2{1.f, 1.f}));
  w.setLinearVelocity(b, {INFINITY, 0.f});
  w.applyImpulse(b, {nan, nan});
  w.addForce(b, {nan, 0.f});
  w.setAngularVelocity(b, nan);
  w.setGravity({nan, 0.f});
  EXPECT_EQ(w.gravity(), (Vec2{0.f, -9.81f}));
  w.step(nan);
  w.step(-1.f);
  w.step(0.f);
  // NaN, negative and zero durations do not count as steps.
  EXPECT_EQ(w.stepCount(), 0u);
  w.step(kStep);
  EXPECT_EQ(w.stepCount(), 1u);
  EXPECT_TRUE(std::isfinite(w.position(b).y));
  // A real step has run by now, so a stored bad force, impulse or velocity would show up here.
  EXPECT_EQ(w.linearVelocity(b).x, 0.f);
}

}  // namespace
}  // namespace pv::test
