// Layers: names, the symmetric matrix, and how the world applies it (also at run time).
#include "physics_test_util.h"

namespace pv::test {
namespace {

TEST(PhysicsLayers, NamesAndMatrix) {
  PhysicsLayers l;
  EXPECT_EQ(l.byName("Default"), 0);
  EXPECT_EQ(l.byName(""), -1);  // unnamed layers are not found by an empty name
  l.setName(8, "Bubble");
  l.setName(9, "Ball");
  // Index 40 is outside the table (valid layers are 0 to 31), so the call must change nothing and
  // the lookup of "Nowhere" below gives -1.
  l.setName(40, "Nowhere");
  EXPECT_EQ(l.byName("Bubble"), 8);
  EXPECT_EQ(l.byName("bubble"), -1);
  EXPECT_EQ(l.byName("Nowhere"), -1);
  // A name that isn't found adds no bit and doesn't spoil the rest of the mask.
  EXPECT_EQ(l.maskByNames({"Bubble", "Ball", "Missing"}), layerBit(8) | layerBit(9));
  EXPECT_EQ(l.name(-1), "");

  // Must run before the first setCollision: a new table lets every pair collide, each layer with
  // itself included.
  for (int a = 0; a < kLayerCount; ++a)
    for (int b = 0; b < kLayerCount; ++b) ASSERT_TRUE(l.collides(a, b));
  l.setCollision(8, 9, false);
  EXPECT_FALSE(l.collides(8, 9));
  EXPECT_FALSE(l.collides(9, 8));
  EXPECT_TRUE(l.collides(8, 8));
  EXPECT_EQ(l.collisionMask(9), kAllLayers & ~layerBit(8));
  l.setCollision(31, 31, false);
  EXPECT_FALSE(l.collides(31, 31));
  // Layer 3 is valid in both calls, so a half-valid pair could still damage its row; the full mask
  // of layer 3 below rules that out.
  l.setCollision(-1, 3, false);  // ignored
  l.setCollision(3, 32, false);
  EXPECT_FALSE(l.collides(3, 32));
  EXPECT_EQ(l.collisionMask(3), kAllLayers);
  // Shifting by a negative count or by the full width is undefined in C++, so out-of-range layers
  // need an explicit zero.
  EXPECT_EQ(layerBit(32), 0u);
  EXPECT_EQ(layerBit(-1), 0u);
}

TEST(LayerMatrix, BlockedLayersPassThroughEachOther) {
  PhysicsWorld w;
  w.setLayerCollision(1, 2, false);
  ColliderId floor = staticBox(w, {0.f, -0.5f}, {10.f, 1.f}, 1);
  ColliderId floor2 = staticBox(w, {0.f, -5.5f}, {10.f, 1.f}, 3);
  auto b = ball(w, {0.f, 1.f}, 0.25f, BodyType::Dynamic, 2);
  bool touched = false;
  for (int i = 0; i < 150; ++i) {
    w.step(kStep);
    // contacts() holds the events of the last step alone, so a brief touch would be lost if this
    // were checked after the loop.
    touched |= !kinds(w, floor, b.collider).empty();
  }
  EXPECT_FALSE(touched);
  // The top of floor2 is at -5.5 + 0.5 = -5, and the ball's radius of 0.25 puts its centre at
  // -4.75.
  EXPECT_NEAR(w.position(b.body).y, -4.75f, 0.02f);  // resting on the other floor
  EXPECT_EQ(kinds(w, floor2, b.collider), "S");
}

TEST(LayerMatrix, StaticCollidersNeverMeetWhateverTheirKind) {
  PhysicsWorld w;
  ColliderId a = staticBox(w, {0.f, 0.f}, {2.f, 2.f});
  ColliderId b = staticCircle(w, {0.5f, 0.f}, 1.f);
  ColliderId t = staticCircle(w, {0.f, 0.5f}, 1.f, 0, true);
  steps(w, 3);
  EXPECT_TRUE(w.contacts().empty());
  // Each collider is changed in a different way (moved, made a trigger, put on another layer), and
  // none of these may create a pair.
  w.setStaticTransform(b, {0.f, 0.1f}, 0.3f);
  w.setTrigger(a, true);
  w.setLayer(t, 4);
  steps(w, 2);
  EXPECT_TRUE(w.contacts().empty());
  // The probe lies inside all three shapes, so the empty contact list comes from their being
  // static and not from a lack of overlap.
  EXPECT_EQ(w.overlapCircle({0.f, 0.2f}, 0.1f), (std::vector<ColliderId>{a, b, t}));
}

TEST(LayerMatrix, RunTimeChangesApplyAtOnceEvenToSleepers) {
  PhysicsWorld w;
  ColliderId floor = staticBox(w, {0.f, -0.5f}, {10.f, 1.f}, 1);
  auto b = ball(w, {0.f, 0.24f}, 0.25f, BodyType::Dynamic, 2);
  steps(w, 200);
  ASSERT_FALSE(w.isAwake(b.body));
  ASSERT_EQ(kinds(w, floor, b.collider), "S");

  w.setLayerCollision(2, 1, false);  // (a, b) and (b, a) are one entry
  EXPECT_FALSE(w.layersCollide(1, 2));
  w.step(kStep);
  EXPECT_EQ(kinds(w, floor, b.collider), "E");
  steps(w, 10);
  EXPECT_LT(w.position(b.body).y, 0.f);  // falling through

  // Back to 0.01 deep in the floor. The pair has already ended, so this must be a new Begin and
  // not a Stay.
  w.setTransform(b.body, {0.f, 0.24f}, 0.f);
  w.setLinearVelocity(b.body, {});
  w.setLayerCollision(1, 2, true);
  w.step(kStep);
  EXPECT_EQ(kinds(w, floor, b.collider), "B");

  // Moving the collider to a blocked layer ends the pair just the same.
  w.setLayerCollision(1, 5, false);
  // Blocking 1 and 5 doesn't affect the ball yet, as it is still on layer 2; it has to settle and
  // sleep again first.
  steps(w, 200);
  ASSERT_FALSE(w.isAwake(b.body));
  w.setLayer(b.collider, 5);
  EXPECT_EQ(w.layer(b.collider), 5);
  w.step(kStep);
  EXPECT_EQ(kinds(w, floor, b.collider), "E");
}

TEST(LayerMatrix, CopiedTableAndOutOfRangeLayers) {
  PhysicsWorld w;
  PhysicsLayers game;
  game.setName(6, "Wall");
  game.setCollision(6, 0, false);
  w.setLayers(game);
  EXPECT_EQ(w.layerByName("Wall"), 6);
  // Compared before layer 7 is named, which gives the world's table a name that `game` lacks.
  EXPECT_EQ(w.layers(), game);
  w.setLayerName(7, "Pin");
  EXPECT_EQ(w.layerByName("Pin"), 7);

  ColliderDef d;
  d.shape = ShapeDef::circle(0.5f);
  d.layer = 45;
  ColliderId c = w.createCollider(d);
  ASSERT_TRUE(w.isValid(c));
  // Colliders clamp a bad layer to the nearest valid one (45 to 31, -3 to 0), whereas the table
  // ignores bad indices.
  EXPECT_EQ(w.layer(c), 31);
  w.setLayer(c, -3);
  EXPECT_EQ(w.layer(c), 0);
}

}  // namespace
}  // namespace pv::test
