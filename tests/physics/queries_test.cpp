// Overlap and ray queries: exactness, order, masks, triggers, starting inside, and run-time changes.
#include <cmath>

#include "physics_test_util.h"

namespace pv::test {
namespace {

struct Field : ::testing::Test {
  PhysicsWorld w{Vec2{0.f, 0.f}};
  // Created out of x order so that creation order and position order differ.
  ColliderId c2 = staticCircle(w, {2.f, 0.f}, 0.5f, 1, false, 102);
  ColliderId c0 = staticCircle(w, {0.f, 0.f}, 0.5f, 1, false, 100);
  ColliderId trig = staticCircle(w, {4.f, 0.f}, 0.5f, 2, true, 104);
  ColliderId c1 = staticCircle(w, {1.f, 0.f}, 0.5f, 3, false, 101);  // touches c0 and c2
  ColliderId box = staticBox(w, {0.f, 3.f}, {2.f, 2.f}, 1);           // corners at (±1, 2), (±1, 4)
};

TEST_F(Field, OverlapCircleIsExactNotTheFatBox) {
  // Near the box's corner: the query's bounding box overlaps the collider's, the shapes do not.
  Vec2 nearCorner{1.f + 0.3f, 2.f - 0.3f};  // 0.42 from the corner
  EXPECT_TRUE(w.overlapCircle(nearCorner, 0.42f).empty());  // Box2D's polygon skin would reach
  EXPECT_EQ(w.overlapCircle(nearCorner, 0.45f), std::vector<ColliderId>{box});
  // Same for circles: diagonal neighbour at distance 0.99 from c0's centre.
  Vec2 diag{0.7f, 0.7f};
  EXPECT_TRUE(w.overlapCircle(diag, 0.98f - 0.5f, layerBit(1)).empty());
  EXPECT_EQ(w.overlapCircle(diag, 0.5f, layerBit(1)), std::vector<ColliderId>{c0});
}

TEST_F(Field, OverlapCircleInCreationOrderWithMasks) {
  struct Case {
    LayerMask mask;
    std::vector<ColliderId> want;
  };
  const Case cases[] = {
      {kAllLayers, {c2, c0, trig, c1}},  // triggers included
      {layerBit(1), {c2, c0}},
      {layerMask({2, 3}), {trig, c1}},
      {kNoLayers, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(w.overlapCircle({2.f, 0.f}, 2.0f, c.mask), c.want) << "mask " << c.mask;
  // Starting inside a collider counts, and touching counts.
  EXPECT_EQ(w.overlapCircle({0.f, 0.f}, 0.01f), std::vector<ColliderId>{c0});
  EXPECT_EQ(w.overlapCircle({0.f, -0.75f}, 0.25f), std::vector<ColliderId>{c0});
  std::vector<ColliderId> buf{c1, c1, c1};
  w.overlapCircle({0.f, 0.f}, 0.01f, kAllLayers, buf);
  EXPECT_EQ(buf, std::vector<ColliderId>{c0});
}

TEST_F(Field, RaycastFindsTheFirstHitWithNormalAndDistance) {
  auto hit = w.raycast({-3.f, 0.f}, {2.f, 0.f}, 10.f);  // direction need not be unit length
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, c0);
  EXPECT_EQ(hit->user, 100u);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->fraction, 0.25f, 1e-5f);
  EXPECT_NEAR(hit->point.x, -0.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1.f, 1e-4f);
  EXPECT_FALSE(w.raycast({-3.f, 0.f}, {1.f, 0.f}, 2.4f));  // too short
  auto masked = w.raycast({-3.f, 0.f}, {1.f, 0.f}, 10.f, layerBit(2));
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->collider, trig);  // a trigger is hit like any collider
  auto up = w.raycast({0.f, 1.f}, {0.f, 1.f}, 5.f);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->collider, box);
  EXPECT_NEAR(up->distance, 1.f, 1e-4f);
  EXPECT_NEAR(up->normal.y, -1.f, 1e-4f);
}

TEST_F(Field, RaycastAllAndSegmentsSortedByDistance) {
  auto all = w.raycastAll({-3.f, 0.f}, {1.f, 0.f}, 10.f);
  std::vector<ColliderId> order;
  for (const auto& h : all) order.push_back(h.collider);
  EXPECT_EQ(order, (std::vector<ColliderId>{c0, c1, c2, trig}));
  for (size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].distance, all[i].distance);
  EXPECT_NEAR(all[1].distance, 3.5f, 1e-4f);

  auto seg = w.segmentCastAll({5.f, 0.f}, {0.9f, 0.f}, layerMask({1, 2}));  // leftwards, skips c1
  order.clear();
  for (const auto& h : seg) order.push_back(h.collider);
  EXPECT_EQ(order, (std::vector<ColliderId>{trig, c2}));
  EXPECT_NEAR(seg[0].fraction, 0.5f / 4.1f, 1e-5f);
  EXPECT_NEAR(seg[1].distance, 2.5f, 1e-4f);
  auto first = w.segmentCast({5.f, 0.f}, {0.9f, 0.f}, layerBit(1));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->collider, c2);
}

TEST_F(Field, RayStartingInsideReportsTheColliderAtDistanceZero) {
  // Box2D's own shape ray casts miss a shape that contains the origin.
  auto hit = w.raycast({0.1f, 0.1f}, {0.f, -1.f}, 5.f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, c0);
  EXPECT_EQ(hit->distance, 0.f);
  EXPECT_EQ(hit->point, (Vec2{0.1f, 0.1f}));
  EXPECT_NEAR(hit->normal.y, 1.f, 1e-6f);  // against the ray

  auto inBox = w.raycastAll({0.f, 3.f}, {1.f, 0.f}, 5.f);
  ASSERT_EQ(inBox.size(), 1u);
  EXPECT_EQ(inBox[0].collider, box);
  EXPECT_EQ(inBox[0].distance, 0.f);

  // Inside two colliders at once (c0 and c1 overlap nowhere, so add one): creation order decides.
  ColliderId over = staticCircle(w, {0.2f, 0.f}, 0.5f, 1);
  hit = w.raycast({0.1f, 0.f}, {1.f, 0.f}, 5.f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, c0);
  auto all = w.raycastAll({0.1f, 0.f}, {1.f, 0.f}, 5.f);
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[0].collider, c0);
  EXPECT_EQ(all[1].collider, over);
  EXPECT_EQ(all[2].collider, c1);
  // A zero-length cast only finds what contains its point.
  EXPECT_EQ(w.raycastAll({0.1f, 0.f}, {1.f, 0.f}, 0.f).size(), 2u);
  EXPECT_FALSE(w.segmentCast({-2.f, 0.f}, {-2.f, 0.f}));
}

TEST_F(Field, ResizingAndMovingChangeQueryResults) {
  Vec2 probe{0.f, 0.8f};
  EXPECT_TRUE(w.overlapCircle(probe, 0.1f).empty());
  ASSERT_TRUE(w.setCircle(c0, 0.75f));
  EXPECT_EQ(w.overlapCircle(probe, 0.1f), std::vector<ColliderId>{c0});
  auto hit = w.raycast({-3.f, 0.f}, {1.f, 0.f}, 10.f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 2.25f, 1e-4f);
  ASSERT_TRUE(w.setCircle(c0, 0.2f, {0.f, 0.6f}));  // offset moves it over the probe
  EXPECT_EQ(w.overlapCircle(probe, 0.1f), std::vector<ColliderId>{c0});
  ASSERT_TRUE(w.setCircle(c0, 0.2f));
  EXPECT_TRUE(w.overlapCircle(probe, 0.1f).empty());
  w.setStaticTransform(c0, {0.f, 0.8f}, 0.f);
  EXPECT_EQ(w.overlapCircle(probe, 0.1f), std::vector<ColliderId>{c0});
  w.setEnabled(c0, false);
  EXPECT_TRUE(w.overlapCircle(probe, 0.1f).empty());
  EXPECT_FALSE(w.raycast({0.f, 0.f}, {0.f, 1.f}, 1.5f));
  w.setLayer(c1, 9);
  EXPECT_EQ(w.overlapCircle({1.f, 0.f}, 0.1f, layerBit(9)), std::vector<ColliderId>{c1});
}

TEST(Queries, BodyCollidersFollowTheirBody) {
  PhysicsWorld w(Vec2{0.f, 0.f});
  BodyDef bd;
  bd.type = BodyType::Kinematic;
  bd.position = {1.f, 1.f};
  BodyId b = w.createBody(bd);
  ColliderDef cd;
  cd.body = b;
  cd.position = {1.f, 0.f};  // collider frame one unit right of the body
  cd.shape = ShapeDef::circle(0.25f);
  ColliderId c = w.createCollider(cd);
  EXPECT_EQ(w.overlapCircle({2.f, 1.f}, 0.01f), std::vector<ColliderId>{c});
  w.setTransform(b, {0.f, 0.f}, kPi / 2);  // now the collider sits at (0, 1)
  EXPECT_TRUE(w.overlapCircle({2.f, 1.f}, 0.01f).empty());
  EXPECT_EQ(w.overlapCircle({0.f, 1.f}, 0.01f), std::vector<ColliderId>{c});
  EXPECT_NEAR(w.colliderPosition(c).y, 1.f, 1e-5f);
  w.setLocalTransform(c, {0.f, 0.f}, 0.f);
  EXPECT_EQ(w.overlapCircle({0.f, 0.f}, 0.01f), std::vector<ColliderId>{c});
  w.setBodyEnabled(b, false);
  EXPECT_TRUE(w.overlapCircle({0.f, 0.f}, 0.01f).empty());
}

TEST(Queries, BadInputGivesNothing) {
  PhysicsWorld w(Vec2{0.f, 0.f});
  staticCircle(w, {0.f, 0.f}, 1.f);
  const float nan = std::nanf("");
  const float inf = INFINITY;
  EXPECT_TRUE(w.overlapCircle({nan, 0.f}, 1.f).empty());
  EXPECT_TRUE(w.overlapCircle({0.f, 0.f}, -1.f).empty());
  EXPECT_TRUE(w.overlapCircle({0.f, 0.f}, nan).empty());
  EXPECT_FALSE(w.raycast({nan, 0.f}, {1.f, 0.f}, 5.f));
  EXPECT_FALSE(w.raycast({-5.f, 0.f}, {nan, 0.f}, 5.f));
  EXPECT_FALSE(w.raycast({-5.f, 0.f}, {1.f, 0.f}, -1.f));
  EXPECT_TRUE(w.segmentCastAll({-5.f, 0.f}, {inf, 0.f}).empty());
  // An infinite reach is fine: it is capped far beyond any level.
  auto far = w.raycast({-5.f, 0.f}, {1.f, 0.f}, inf);
  ASSERT_TRUE(far);
  EXPECT_NEAR(far->distance, 4.f, 1e-3f);
}

}  // namespace
}  // namespace pv::test
