/*
 * Runs the collider and rigidbody components against a real physics world and checks overlap
 * queries, contact and trigger hooks, and how object transforms and bodies follow each other. The
 * fixture installs physics on the fresh engine before a scene is loaded. Moves made through the
 * transform reach the physics world with a later step, so those tests run a few frames before
 * querying again. Layer, enabled and radius changes are expected to show without a frame.
 */
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/components/rigidbody.h"
#include "engine_fixture.h"

using namespace pv;

namespace {
// Writes "self:event:other" into a shared list, which shows which side was told and in what order.
struct ContactLog : Component {
  std::vector<std::string>* out;
  bool destroyOtherOnTrigger = false;
  explicit ContactLog(std::vector<std::string>* o) : out(o) {}
  void onTriggerBegin(const Collision& c) override {
    out->push_back(object().name() + ":trigger-begin:" + c.other->name());
    // Has to come after the log line, which reads the other object's name; destroyImmediate ends
    // that object inside the call.
    if (destroyOtherOnTrigger) c.other->scene().destroyImmediate(c.other);
  }
  void onTriggerEnd(const Collision& c) override { out->push_back(object().name() + ":trigger-end:" + c.other->name()); }
  void onContactBegin(const Collision& c) override { out->push_back(object().name() + ":contact-begin:" + c.other->name()); }
};
}  // namespace

struct PhysicsComponents : pvtest::EngineFixture {
  void SetUp() override {
    // The base creates the engine that installPhysics needs.
    EngineFixture::SetUp();
    installPhysics(*engine);
  }
  PhysicsScene& world() { return PhysicsScene::of(scene()); }
};

TEST_F(PhysicsComponents, MovingAParentMovesItsChildrensStaticColliders) {
  loadScene("p", [](Scene& s) {
    auto& field = s.createObject("-Ball");
    auto& b = s.createObject("ball", &field);
    b.setLocalPosition({1, 0});
    // No Rigidbody2D here or on the parent, so this collider is static and moves only when its
    // object's transform does.
    b.addComponent<CircleCollider2D>().radius = 0.3f;
  });
  EXPECT_EQ(world().overlapCircle({1, 0}, 0.01f).size(), 1u);
  scene().find("-Ball")->translate({0, -2});
  frames(3);  // the next physics step carries the move
  EXPECT_TRUE(world().overlapCircle({1, 0}, 0.01f).empty());
  auto hits = world().overlapCircle({1, -2}, 0.01f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(world().component(hits[0])->object().name(), "ball");
  // Scale changes the shape too.
  scene().find("ball")->setLocalScale({2, 2});
  frames(3);
  // The scale doubles the radius from 0.3 to 0.6. The probe lies 0.5 from the centre, so it hits
  // only if the new size arrived.
  EXPECT_EQ(world().overlapCircle({1.5f, -2}, 0.01f).size(), 1u);
}

TEST_F(PhysicsComponents, ABallFallsOntoAStaticBoxAndTheObjectFollowsTheBody) {
  loadScene("p", [this](Scene& s) {
    auto& ground = s.createObject("Ground");
    ground.addComponent<BoxCollider2D>().size = {10, 1};
    ground.addComponent<ContactLog>(&log);
    auto& ball = s.createObject("Ball");
    ball.setPosition({0, 3});
    ball.addComponent<Rigidbody2D>();
    ball.addComponent<CircleCollider2D>().radius = 0.5f;
    ball.addComponent<ContactLog>(&log);
  });
  frames(180);
  SceneObject* ball = scene().find("Ball");
  // The box is 1 high and centred on 0, so its top is at 0.5; a ball of radius 0.5 comes to rest
  // with its centre at 1.0.
  EXPECT_NEAR(ball->position().y, 1.0f, 0.05f);
  EXPECT_NEAR(ball->position().x, 0.f, 1e-3f);
  // One begin per side, even though the ball goes on touching the ground for the rest of the run.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ground:contact-begin:Ball"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ball:contact-begin:Ground"), 1);
}

TEST_F(PhysicsComponents, TriggersReachBothSidesAndAHookMayDestroyTheOther) {
  loadScene("p", [this](Scene& s) {
    auto& zone = s.createObject("Zone");
    auto& z = zone.addComponent<BoxCollider2D>();
    z.size = {2, 2};
    z.isTrigger = true;
    zone.addComponent<ContactLog>(&log).destroyOtherOnTrigger = true;
    auto& k = s.createObject("Kin");
    // Far outside the zone, which reaches only to x = 1, so the first frames must log nothing.
    k.setPosition({5, 0});
    k.addComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
    k.addComponent<CircleCollider2D>().radius = 0.25f;
    k.addComponent<ContactLog>(&log);
  });
  frames(5);
  EXPECT_TRUE(log.empty());
  scene().find("Kin")->setPosition({0, 0});  // a teleport by code
  frames(3);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "Zone:trigger-begin:Kin");
  EXPECT_EQ(scene().find("Kin"), nullptr);
  // The zone's hook runs first and destroys Kin, so Kin's own begin hook must be dropped rather
  // than called on a dead object.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Kin:trigger-begin:Zone"), 0) << "destroyed before its turn";
  // Steps the world further after one half of the pair was destroyed from inside a hook.
  frames(3);
}

TEST_F(PhysicsComponents, LayerChangesAndDisabledCollidersAffectQueriesAtOnce) {
  loadScene("p", [](Scene& s) {
    auto& b = s.createObject("b");
    b.setLayer(9);
    b.addComponent<CircleCollider2D>();
  });
  SceneObject* b = scene().find("b");
  EXPECT_EQ(world().overlapCircle({0, 0}, 0.1f, layerBit(9)).size(), 1u);
  // No frame runs between these changes and the queries, so the physics shape must be updated
  // inside each setter.
  b->setLayer(13);
  EXPECT_TRUE(world().overlapCircle({0, 0}, 0.1f, layerBit(9)).empty());
  EXPECT_EQ(world().overlapCircle({0, 0}, 0.1f, layerBit(13)).size(), 1u);
  b->getComponent<CircleCollider2D>()->setEnabled(false);
  EXPECT_TRUE(world().overlapCircle({0, 0}, 0.1f).empty());
  b->getComponent<CircleCollider2D>()->setEnabled(true);
  b->getComponent<CircleCollider2D>()->setRadius(2.f);
  EXPECT_EQ(world().overlapCircle({1.5f, 0}, 0.1f).size(), 1u);
  scene().destroy(b);
  // destroy is deferred, so a frame is needed before the collider leaves the world.
  frames(1);
  EXPECT_TRUE(world().overlapCircle({0, 0}, 3.f).empty());
}

TEST_F(PhysicsComponents, RemovingABodyLeavesItsCollidersStaticAndQueryable) {
  loadScene("p", [](Scene& s) {
    auto& b = s.createObject("ball");
    b.setPosition({2, 1});
    // Without gravity the ball stays at (2, 1), where the queries look for it.
    b.addComponent<Rigidbody2D>().gravityScale = 0.f;
    b.addComponent<CircleCollider2D>().radius = 0.3f;
    auto& off = b.addComponent<BoxCollider2D>();
    off.size = {0.6f, 0.6f};
  });
  SceneObject& b = *scene().find("ball");
  // Off before the body is removed, so this collider misses the change to static and has to pick
  // it up when enabled again.
  b.getComponent<BoxCollider2D>()->setEnabled(false);
  b.removeComponent(b.getComponent<Rigidbody2D>());
  frames(2);
  auto* circle = b.getComponent<CircleCollider2D>();
  EXPECT_TRUE(world().isValid(circle->id()));
  EXPECT_EQ(circle->attachedRigidbody(), nullptr) << "static now";
  EXPECT_EQ(world().overlapCircle({2, 1}, 0.01f).size(), 1u) << "queries still find it";
  // A collider that was off when the body went comes back static when switched on.
  b.getComponent<BoxCollider2D>()->setEnabled(true);
  // Circle and box both cover the point, hence two hits.
  EXPECT_EQ(world().overlapCircle({2, 1}, 0.01f).size(), 2u);
  // Moving the object moves the static colliders too.
  b.setPosition({-2, 1});
  frames(2);
  EXPECT_EQ(world().overlapCircle({-2, 1}, 0.01f).size(), 2u);
}
