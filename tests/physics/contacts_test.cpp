// Solid contacts: landing, the Begin/Stay/End sequence, delivery after the step, and mutation by the
// code that reacts to them.
#include <box2d/b2_common.h>

#include "physics_test_util.h"

namespace pv::test {
namespace {

struct Landing : ::testing::Test {
  PhysicsWorld w;
  ColliderId ground = staticBox(w, {0.f, 0.5f}, {10.f, 1.f});  // top face at y = 1
  BodyWithCollider b = ball(w, {0.f, 3.f}, 0.25f);

  // Steps until the ball first touches the ground; returns the step count (or -1).
  int stepUntilBegin(int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
      w.step(kStep);
      if (kinds(w, ground, b.collider).find('B') != std::string::npos) return i;
    }
    return -1;
  }
};

TEST_F(Landing, BallComesToRestOnTheBoxWithinSlop) {
  steps(w, 250);
  EXPECT_NEAR(w.position(b.body).x, 0.f, 1e-4f);
  // Box2D keeps resting contacts at about one linear slop of overlap or gap.
  EXPECT_NEAR(w.position(b.body).y, 1.25f, 2.f * b2_linearSlop);
  EXPECT_NEAR(w.linearVelocity(b.body).y, 0.f, 1e-3f);
}

TEST_F(Landing, BeginOnceThenStayEveryStepWithPointAndNormal) {
  int first = stepUntilBegin();
  ASSERT_GT(first, 1);
  auto ev = between(w, ground, b.collider);
  ASSERT_EQ(ev.size(), 1u);
  const ContactEvent& e = ev[0];
  EXPECT_FALSE(e.trigger);
  // The ground was created first, so it is `a` and the normal points from it up to the ball.
  EXPECT_EQ(e.a, ground);
  EXPECT_EQ(e.b, b.collider);
  EXPECT_NEAR(e.normal.x, 0.f, 1e-4f);
  EXPECT_NEAR(e.normal.y, 1.f, 1e-4f);
  EXPECT_NEAR(e.point.y, 1.f, 0.05f);
  EXPECT_NEAR(e.point.x, 0.f, 1e-3f);
  for (int i = 0; i < 100; ++i) {
    w.step(kStep);
    ASSERT_EQ(kinds(w, ground, b.collider), "S") << "step " << i;
  }
}

TEST_F(Landing, StayKeepsReportingWhileTheBallSleeps) {
  steps(w, 400);
  ASSERT_FALSE(w.isAwake(b.body));
  w.step(kStep);
  EXPECT_EQ(kinds(w, ground, b.collider), "S");
}

TEST_F(Landing, EndWhenTheBallIsLifted) {
  ASSERT_GT(stepUntilBegin(), 0);
  w.setTransform(b.body, {0.f, 5.f}, 0.f);
  w.step(kStep);
  EXPECT_EQ(kinds(w, ground, b.collider), "E");
  w.step(kStep);
  EXPECT_EQ(kinds(w, ground, b.collider), "");
}

TEST_F(Landing, EventsOfAStepStayUntouchedUntilTheNextStep) {
  ASSERT_GT(stepUntilBegin(), 0);
  const std::vector<ContactEvent>& list = w.contacts();
  const std::vector<ContactEvent> before = list;
  // Mutations between steps never rewrite the published list (callers may be iterating it).
  w.destroyCollider(b.collider);
  w.setStaticTransform(ground, {3.f, 0.f}, 0.f);
  ASSERT_EQ(list.size(), before.size());
  EXPECT_EQ(list[0].a, before[0].a);
  EXPECT_EQ(list[0].kind, before[0].kind);
  EXPECT_FALSE(w.isValid(list[0].b));  // the id in the list tests dead
  w.step(kStep);
  EXPECT_TRUE(w.contacts().empty());  // destroyed: no End, and nothing later
}

TEST_F(Landing, DisablingEndsThePairAndEnablingBeginsItAgain) {
  steps(w, 150);
  ASSERT_EQ(kinds(w, ground, b.collider), "S");
  w.setEnabled(ground, false);
  w.step(kStep);
  EXPECT_EQ(kinds(w, ground, b.collider), "E");
  EXPECT_TRUE(w.overlapCircle({0.f, 0.5f}, 0.1f).empty());
  w.setEnabled(ground, true);
  w.setTransform(b.body, {0.f, 1.2f}, 0.f);  // back into contact (it fell meanwhile)
  w.step(kStep);
  EXPECT_EQ(kinds(w, ground, b.collider), "B");
}

TEST_F(Landing, ResizingWhileTouchingKeepsStay) {
  steps(w, 150);
  ASSERT_EQ(kinds(w, ground, b.collider), "S");
  ASSERT_TRUE(w.setCircle(b.collider, 0.3f));
  w.step(kStep);
  EXPECT_EQ(kinds(w, ground, b.collider), "S");
  ASSERT_TRUE(w.setBox(b.collider, {0.6f, 0.6f}));  // circle → polygon rebuilds the fixture
  w.step(kStep);
  EXPECT_EQ(kinds(w, ground, b.collider), "S");
}

TEST(Contacts, DestroyingCollidersWhileReactingIsSafe) {
  // A row of balls on a floor; the reaction code destroys every ball it hears about (and moves the
  // floor) while iterating a copy of the list, as gameplay code does.
  PhysicsWorld w;
  ColliderId floor = staticBox(w, {0.f, -0.5f}, {20.f, 1.f});
  std::vector<BodyWithCollider> balls;
  for (int i = 0; i < 6; ++i) balls.push_back(ball(w, {float(i) - 3.f, 0.3f}, 0.25f));
  int reacted = 0;
  for (int s = 0; s < 50 && reacted == 0; ++s) {
    w.step(kStep);
    std::vector<ContactEvent> copy = w.contacts();
    for (const ContactEvent& e : copy) {
      if (!w.isValid(e.a) || !w.isValid(e.b)) continue;
      ColliderId other = e.a == floor ? e.b : e.a;
      w.destroyBody(w.colliderBody(other));
      w.setStaticTransform(floor, {0.f, -0.5f}, 0.01f * float(++reacted));
    }
  }
  ASSERT_EQ(reacted, 6);
  w.step(kStep);
  EXPECT_TRUE(w.contacts().empty());
  for (const auto& b : balls) EXPECT_FALSE(w.isValid(b.collider));
  EXPECT_EQ(w.colliderCount(), 1u);
}

TEST(Contacts, EventsAreInPairCreationOrder) {
  PhysicsWorld w;
  ColliderId floor = staticBox(w, {0.f, -0.5f}, {20.f, 1.f});
  // Created right to left so that Box2D's internal order and creation order differ.
  std::vector<ColliderId> made;
  for (int i = 5; i >= 0; --i) made.push_back(ball(w, {float(i), 0.24f}, 0.25f).collider);
  w.step(kStep);
  ASSERT_EQ(w.contacts().size(), made.size());
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(w.contacts()[i].a, floor);
    EXPECT_EQ(w.contacts()[i].b, made[i]);
    EXPECT_EQ(w.contacts()[i].kind, ContactKind::Begin);
  }
}

TEST(Contacts, KinematicMeetsDynamicButNotStaticOrKinematic) {
  PhysicsWorld w(Vec2{0.f, 0.f});
  ColliderId wall = staticBox(w, {0.f, 0.f}, {1.f, 1.f});
  auto kin = ball(w, {0.f, 0.f}, 0.3f, BodyType::Kinematic);   // inside the wall
  auto kin2 = ball(w, {0.3f, 0.f}, 0.3f, BodyType::Kinematic);  // overlapping kin
  auto dyn = ball(w, {0.3f, 0.3f}, 0.3f);                        // overlapping all three
  w.step(kStep);
  EXPECT_EQ(kinds(w, wall, kin.collider), "");
  EXPECT_EQ(kinds(w, kin.collider, kin2.collider), "");
  EXPECT_EQ(kinds(w, kin.collider, dyn.collider), "B");
  EXPECT_EQ(kinds(w, wall, dyn.collider), "B");
}

}  // namespace
}  // namespace pv::test
