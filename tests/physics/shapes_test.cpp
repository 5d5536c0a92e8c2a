// Shapes: validation of caller input and changes of shape kind at run time.
#include <cmath>

#include "physics_test_util.h"

namespace pv::test {
namespace {

TEST(Shapes, InvalidPolygonsAreRefused) {
  const float nan = std::nanf("");
  struct Case {
    const char* name;
    std::vector<Vec2> pts;
  };
  // Each row breaks one rule: too few points, more than Box2D's limit of eight, no area, points so
  // close that Box2D welds them, a NaN coordinate, and a coordinate beyond the accepted range.
  const Case cases[] = {
      {"two points", {{0, 0}, {1, 0}}},
      {"nine points", {{0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 2}, {-1, 1}, {-0.5f, 0.2f}}},
      {"collinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"coincident", {{0, 0}, {0, 0.0001f}, {0.0001f, 0}}},
      {"not a number", {{0, 0}, {1, 0}, {nan, 1}}},
      {"too far", {{0, 0}, {1, 0}, {0, 5e6f}}},
  };
  PhysicsWorld w;
  for (const Case& c : cases) {
    ColliderDef d;
    d.shape = ShapeDef::polygon(c.pts);
    EXPECT_FALSE(w.createCollider(d)) << c.name;
  }
  // A refused definition must not leave a half-made collider in the count.
  EXPECT_EQ(w.colliderCount(), 0u);

  ColliderDef ok;
  ok.shape = ShapeDef::circle(0.5f);
  ColliderId id = w.createCollider(ok);
  // The same lists against a live collider: a refusal has to leave the old circle whole, both in
  // the stored shape and in what queries find (0.4 is inside its radius of 0.5).
  for (const Case& c : cases) EXPECT_FALSE(w.setPolygon(id, c.pts)) << c.name;
  EXPECT_EQ(w.shape(id).kind, ShapeKind::Circle);  // unchanged
  EXPECT_EQ(w.overlapCircle({0.f, 0.4f}, 0.01f), std::vector<ColliderId>{id});
}

TEST(Shapes, NonConvexPointsBecomeTheirHullAndSizesMagnitudes) {
  PhysicsWorld w;
  ColliderDef d;
  d.shape = ShapeDef::polygon({{0, 0}, {2, 0}, {1, 0.2f}, {2, 2}, {0, 2}});  // dent at (1, 0.2)
  ColliderId p = w.createCollider(d);
  ASSERT_TRUE(p);
  // The dent lies within the square formed by the other four points, so the hull drops it and
  // keeps the four corners.
  EXPECT_EQ(w.shape(p).pointCount, 4);
  EXPECT_EQ(w.overlapCircle({1.f, 0.1f}, 0.01f), std::vector<ColliderId>{p});

  // The definition is reused, and the offsets of 10 and 20 keep the three shapes apart so that
  // each query can find just one.
  d.shape = ShapeDef::box({-2.f, 1.f}, {10.f, 0.f});  // mirrored width
  ColliderId b = w.createCollider(d);
  ASSERT_TRUE(b);
  EXPECT_EQ(w.shape(b).size, (Vec2{2.f, 1.f}));
  // The box is centred on x = 10 with a half width of 1, so it reaches 11 and contains the probe.
  EXPECT_EQ(w.overlapCircle({10.9f, 0.f}, 0.01f), std::vector<ColliderId>{b});

  d.shape = ShapeDef::circle(0.f, {20.f, 0.f});  // scaled to nothing: kept, tiny
  ColliderId c = w.createCollider(d);
  ASSERT_TRUE(c);
  EXPECT_GT(w.shape(c).radius, 0.f);
  // A zero radius is raised to a small positive one, but NaN has no usable magnitude and is
  // refused.
  d.shape = ShapeDef::circle(std::nanf(""));
  EXPECT_FALSE(w.createCollider(d));
}

TEST(Shapes, RotatedBoxAndPolygonInABodyFrame) {
  PhysicsWorld w(Vec2{0.f, 0.f});
  ColliderDef d;
  d.position = {5.f, 0.f};
  d.angle = kPi / 4;
  d.shape = ShapeDef::box({2.f, 0.2f});
  ColliderId diag = w.createCollider(d);
  // Along the diagonal, not along the x axis.
  EXPECT_EQ(w.overlapCircle({5.6f, 0.6f}, 0.05f), std::vector<ColliderId>{diag});
  // An unrotated box would reach x = 6 and contain this point. Turned by 45 degrees, its centre
  // line passes about 0.57 away, well beyond the half thickness of 0.1 plus the probe's 0.05.
  EXPECT_TRUE(w.overlapCircle({5.8f, 0.f}, 0.05f).empty());

  BodyDef bd;
  bd.type = BodyType::Kinematic;
  BodyId body = w.createBody(bd);
  ColliderDef pd;
  pd.body = body;
  pd.position = {0.f, 2.f};
  pd.angle = kPi;  // the triangle points down once placed
  pd.shape = ShapeDef::polygon({{-1, 0}, {1, 0}, {0, 1}});
  ColliderId tri = w.createCollider(pd);
  // The half turn takes the tip from (0, 1) to (0, -1), and the offset of 2 puts it at y = 1.
  // Without the turn it would be at y = 3, and the probe at 2.8 would hit instead.
  EXPECT_EQ(w.overlapCircle({0.f, 1.2f}, 0.05f), std::vector<ColliderId>{tri});
  EXPECT_TRUE(w.overlapCircle({0.f, 2.8f}, 0.05f).empty());
}

TEST(Shapes, ChangingKindKeepsIdLayerUserAndFlags) {
  PhysicsWorld w(Vec2{0.f, 0.f});
  ColliderDef d;
  d.shape = ShapeDef::circle(0.5f);
  d.layer = 7;
  d.user = 99;
  d.trigger = true;
  ColliderId c = w.createCollider(d);
  ASSERT_TRUE(w.setBox(c, {4.f, 0.5f}));
  EXPECT_TRUE(w.isValid(c));
  EXPECT_EQ(w.layer(c), 7);
  EXPECT_EQ(w.colliderUser(c), 99u);
  EXPECT_TRUE(w.isTrigger(c));
  EXPECT_EQ(w.shape(c).kind, ShapeKind::Box);
  // Only the box reaches x = 1.8 (half width 2, against the circle's 0.5), and the mask shows that
  // the new shape is still filtered as layer 7.
  EXPECT_EQ(w.overlapCircle({1.8f, 0.f}, 0.01f, layerBit(7)), std::vector<ColliderId>{c});
  const Vec2 tri[] = {{0, 0}, {1, 0}, {0, 1}};
  ASSERT_TRUE(w.setPolygon(c, tri));
  // The triangle ends at x = 1, so a hit here would mean that the box was left behind.
  EXPECT_TRUE(w.overlapCircle({1.8f, 0.f}, 0.01f).empty());
  EXPECT_EQ(w.overlapCircle({0.2f, 0.2f}, 0.01f), std::vector<ColliderId>{c});
  // Shape changes of a disabled collider are kept for when it comes back.
  w.setEnabled(c, false);
  ASSERT_TRUE(w.setCircle(c, 0.3f, {3.f, 3.f}));
  EXPECT_TRUE(w.overlapCircle({3.f, 3.f}, 0.01f).empty());
  // Enabling has to use the shape and offset set while disabled, not those from before, and must
  // bring back the trigger flag as well.
  w.setEnabled(c, true);
  EXPECT_EQ(w.overlapCircle({3.f, 3.f}, 0.01f), std::vector<ColliderId>{c});
  EXPECT_TRUE(w.isTrigger(c));
}

}  // namespace
}  // namespace pv::test
