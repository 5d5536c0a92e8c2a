// Triggers: overlaps with every kind of collider, including the pairs Box2D itself never pairs
// (no dynamic body on either side), and static colliders moved by teleport.
#include "physics_test_util.h"

namespace pv::test {
namespace {

enum class Holder { Static, Kinematic, Dynamic };

struct TriggerCase {
  const char* name;
  Holder trigger;     // what carries the trigger
  Holder other;       // what carries the other collider
  bool otherTrigger;  // the other collider is a trigger too
  bool meets;
};

// Gravity off so that dynamic holders stay where the test puts them.
ColliderId make(PhysicsWorld& w, Holder h, Vec2 pos, bool trigger, BodyId* body) {
  if (h == Holder::Static) {
    *body = {};
    return staticCircle(w, pos, 0.5f, 0, trigger);
  }
  auto bc = ball(w, pos, 0.5f, h == Holder::Kinematic ? BodyType::Kinematic : BodyType::Dynamic, 0, trigger);
  *body = bc.body;
  return bc.collider;
}

void moveTo(PhysicsWorld& w, ColliderId c, BodyId body, Vec2 pos) {
  if (body) w.setTransform(body, pos, 0.f);
  else w.setStaticTransform(c, pos, 0.f);
}

void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class TriggerPairs : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerPairs, BeginStayEndAsTheOtherEntersAndLeaves) {
  const TriggerCase& tc = GetParam();
  PhysicsWorld w(Vec2{0.f, 0.f});
  BodyId tb, ob;
  ColliderId t = make(w, tc.trigger, {0.f, 0.f}, true, &tb);
  ColliderId o = make(w, tc.other, {5.f, 0.f}, tc.otherTrigger, &ob);
  w.step(kStep);
  EXPECT_EQ(kinds(w, t, o), "");

  moveTo(w, o, ob, {0.6f, 0.f});  // overlapping by 0.4
  EXPECT_EQ(kinds(w, t, o), "") << "nothing is reported before the step";
  w.step(kStep);
  if (!tc.meets) {
    steps(w, 3);
    EXPECT_EQ(kinds(w, t, o), "");
    return;
  }
  auto ev = between(w, t, o);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].kind, ContactKind::Begin);
  EXPECT_TRUE(ev[0].trigger);
  EXPECT_EQ(ev[0].a, t);  // created first
  for (int i = 0; i < 3; ++i) {
    w.step(kStep);
    EXPECT_EQ(kinds(w, t, o), "S");
  }
  moveTo(w, o, ob, {5.f, 0.f});
  w.step(kStep);
  EXPECT_EQ(kinds(w, t, o), "E");
  w.step(kStep);
  EXPECT_EQ(kinds(w, t, o), "");
}

INSTANTIATE_TEST_SUITE_P(
    AllHolders, TriggerPairs,
    ::testing::Values(
        TriggerCase{"StaticTriggerDynamicBody", Holder::Static, Holder::Dynamic, false, true},
        TriggerCase{"StaticTriggerKinematicBody", Holder::Static, Holder::Kinematic, false, true},
        TriggerCase{"StaticTriggerKinematicTrigger", Holder::Static, Holder::Kinematic, true, true},
        TriggerCase{"KinematicTriggerStaticSolid", Holder::Kinematic, Holder::Static, false, true},
        TriggerCase{"KinematicTriggerKinematicSolid", Holder::Kinematic, Holder::Kinematic, false, true},
        TriggerCase{"KinematicTriggerDynamicSolid", Holder::Kinematic, Holder::Dynamic, false, true},
        TriggerCase{"DynamicTriggerStaticSolid", Holder::Dynamic, Holder::Static, false, true},
        TriggerCase{"DynamicTriggerDynamicTrigger", Holder::Dynamic, Holder::Dynamic, true, true},
        TriggerCase{"StaticTriggerStaticSolid", Holder::Static, Holder::Static, false, false},
        TriggerCase{"StaticTriggerStaticTrigger", Holder::Static, Holder::Static, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Solid pairs without a dynamic side stay silent; the table above is about triggers.
TEST(Triggers, SolidKinematicAndStaticNeverMeet) {
  PhysicsWorld w(Vec2{0.f, 0.f});
  ColliderId s = staticCircle(w, {0.f, 0.f}, 0.5f);
  auto k = ball(w, {0.2f, 0.f}, 0.5f, BodyType::Kinematic);
  steps(w, 2);
  EXPECT_EQ(kinds(w, s, k.collider), "");
}

TEST(Triggers, KinematicTriggerSweepingAcrossStaticBubbles) {
  // A kinematic trigger moving by velocity (not teleports) over a row of static circles reports each
  // one in turn, in creation order when several begin together.
  PhysicsWorld w(Vec2{0.f, 0.f});
  std::vector<ColliderId> row;
  for (int i = 0; i < 5; ++i) row.push_back(staticCircle(w, {float(i), 0.f}, 0.3f));
  auto probe = ball(w, {-1.f, 0.f}, 0.2f, BodyType::Kinematic, 0, true);
  w.setLinearVelocity(probe.body, {5.f, 0.f});
  std::vector<ColliderId> begun;
  for (int s = 0; s < 80; ++s) {
    w.step(kStep);
    for (const ContactEvent& e : w.contacts())
      if (e.kind == ContactKind::Begin) begun.push_back(e.a == probe.collider ? e.b : e.a);
  }
  EXPECT_EQ(begun, row);
}

TEST(Triggers, LayerMatrixAppliesToTriggers) {
  PhysicsWorld w(Vec2{0.f, 0.f});
  w.setLayerCollision(3, 4, false);
  ColliderId t = staticCircle(w, {0.f, 0.f}, 0.5f, 3, true);
  auto k = ball(w, {0.2f, 0.f}, 0.3f, BodyType::Kinematic, 4);
  auto d = ball(w, {-0.2f, 0.f}, 0.3f, BodyType::Dynamic, 4);
  w.step(kStep);
  EXPECT_EQ(kinds(w, t, k.collider), "");
  EXPECT_EQ(kinds(w, t, d.collider), "");
  w.setLayer(k.collider, 5);
  w.setLayer(d.collider, 5);
  w.step(kStep);
  EXPECT_EQ(kinds(w, t, k.collider), "B");
  EXPECT_EQ(kinds(w, t, d.collider), "B");
}

TEST(Triggers, TurningATriggerSolidAndBack) {
  PhysicsWorld w(Vec2{0.f, 0.f});
  ColliderId s = staticCircle(w, {0.f, 0.f}, 0.5f, 0, true);
  auto d = ball(w, {0.5f, 0.f}, 0.3f);
  w.step(kStep);
  ASSERT_EQ(between(w, s, d.collider).size(), 1u);
  EXPECT_TRUE(between(w, s, d.collider)[0].trigger);
  EXPECT_EQ(w.position(d.body).x, 0.5f);  // a trigger never pushes
  w.setTrigger(s, false);
  w.step(kStep);
  auto ev = between(w, s, d.collider);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_FALSE(ev[0].trigger);
  EXPECT_EQ(ev[0].kind, ContactKind::Stay);
  steps(w, 10);
  EXPECT_GT(w.position(d.body).x, 0.75f);  // pushed out once solid
}

TEST(StaticTeleport, ContactsBeginAtTheNextStepAndSleepersWake) {
  PhysicsWorld w;
  ColliderId ground = staticBox(w, {0.f, 0.5f}, {4.f, 1.f});
  auto b = ball(w, {0.f, 1.25f}, 0.25f);
  steps(w, 200);
  ASSERT_FALSE(w.isAwake(b.body));
  // A static trigger teleported onto the sleeping ball: reported at the next step.
  ColliderId zone = staticCircle(w, {10.f, 10.f}, 0.5f, 0, true);
  w.step(kStep);
  w.setStaticTransform(zone, {0.f, 1.3f}, 0.f);
  EXPECT_EQ(w.colliderPosition(zone), (Vec2{0.f, 1.3f}));
  EXPECT_EQ(w.overlapCircle({0.f, 1.3f}, 0.01f), (std::vector<ColliderId>{b.collider, zone}));
  EXPECT_EQ(kinds(w, zone, b.collider), "");
  w.step(kStep);
  EXPECT_EQ(kinds(w, zone, b.collider), "B");
  steps(w, 100);
  ASSERT_FALSE(w.isAwake(b.body));
  EXPECT_EQ(kinds(w, zone, b.collider), "S");
  // The ground teleported away from under the sleeping ball: the ball falls.
  w.setStaticTransform(ground, {20.f, 0.5f}, 0.f);
  w.step(kStep);
  EXPECT_EQ(kinds(w, ground, b.collider), "E");
  steps(w, 20);
  EXPECT_LT(w.position(b.body).y, 0.8f);
}

TEST(StaticTeleport, SolidColliderMovedOntoAKinematicBodyReportsNothing) {
  PhysicsWorld w(Vec2{0.f, 0.f});
  ColliderId s = staticCircle(w, {5.f, 0.f}, 0.5f);
  auto k = ball(w, {0.f, 0.f}, 0.5f, BodyType::Kinematic);
  w.setStaticTransform(s, {0.f, 0.f}, 0.f);
  steps(w, 2);
  EXPECT_EQ(kinds(w, s, k.collider), "");
}

}  // namespace
}  // namespace pv::test
