// The effects the powerups put on grid cells: the vine leaf reports the end of its growth once and
// stays, the wave stays until it is removed or its time is up.
#include <cmath>

#include "bubbles/effects/effect_templates.h"
#include "bubbles/effects/leaf_growth.h"
#include "effects_fixture.h"
#include "engine/components/sprite_renderer.h"

using namespace pv;
using fxtest::EffectsFixture;

namespace {

// A grid cell as the grid builder makes it: its scale is the cell's size.
SceneObject& makeCell(Scene& s, Vec2 at) {
  SceneObject& cell = s.createObject("Mesh");
  cell.setLocalScale({0.67f, 0.58f});
  cell.setPosition(at);
  return cell;
}

// The leaf as the vine routine makes it: at the cell's position, then parented to the cell.
SceneObject& growLeaf(Scene& s, SceneObject& cell) {
  SceneObject& leaf = s.instantiate(effects::leafEffectTemplate(), cell.position());
  leaf.setParent(&cell, true);
  return leaf;
}

}  // namespace

TEST_F(EffectsFixture, LeafReportsGrownOnceAtTheEndOfItsGrowthAndStays) {
  SceneObject& cell = makeCell(scene(), {0.f, 2.f});
  SceneObject& leaf = growLeaf(scene(), cell);
  ObjectHandle h = leaf.handle();
  auto* growth = leaf.getComponent<effects::LeafGrowth>();
  ASSERT_NE(growth, nullptr);
  int calls = 0;
  double grownAt = -1;
  growth->onGrown = [&] {
    ++calls;
    grownAt = now();
  };
  const double created = now();
  EXPECT_FALSE(effects::leafGrown(leaf));
  seconds(0.1);
  EXPECT_FALSE(growth->grown());
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(runUntil([&] { return growth->grown(); }, 1.0));
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(grownAt - created, 0.25, 0.05);
  EXPECT_TRUE(effects::leafGrown(leaf));

  seconds(3.0);
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(h) << "a grown leaf stays until the vine removes it";
  EXPECT_EQ(leaf.parent(), &cell);
  auto* sprite = leaf.getComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->isActiveAndEnabled());
  EXPECT_FLOAT_EQ(sprite->color.a, 1.f);
  // Fully grown, square and about a bubble's size, whatever the cell's scale.
  Vec2 sc = leaf.lossyScale();
  EXPECT_NEAR(sprite->worldSize().x * std::fabs(sc.x), sprite->worldSize().y * std::fabs(sc.y), 1e-3f);
  EXPECT_NEAR(sprite->worldSize().x * std::fabs(sc.x), 0.86f, 0.02f);
  EXPECT_NEAR(leaf.rotation(), 0.f, 0.01f);

  scene().destroyImmediate(&leaf);
  EXPECT_FALSE(h);
  frames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(EffectsFixture, LeafMayBeRemovedFromItsOwnReportAndObjectsWithoutGrowthDoNotHoldTheVine) {
  SceneObject& cell = makeCell(scene(), {1.f, 1.f});
  SceneObject& leaf = growLeaf(scene(), cell);
  ObjectHandle h = leaf.handle();
  int calls = 0;
  leaf.getComponent<effects::LeafGrowth>()->onGrown = [&] {
    ++calls;
    if (SceneObject* o = h.get()) o->scene().destroyImmediate(o);
  };
  ASSERT_TRUE(runUntil([&] { return !h; }, 1.0));
  frames(3);
  EXPECT_EQ(calls, 1);

  // A leaf destroyed while it grows never reports, and its cell goes on unharmed.
  SceneObject& early = growLeaf(scene(), cell);
  int earlyCalls = 0;
  early.getComponent<effects::LeafGrowth>()->onGrown = [&] { ++earlyCalls; };
  frames(5);
  scene().destroy(&early);
  seconds(0.5);
  EXPECT_EQ(earlyCalls, 0);
  EXPECT_FALSE(cell.destroyed());

  SceneObject& plain = scene().createObject("NotALeaf");
  EXPECT_TRUE(effects::leafGrown(plain));
}

TEST_F(EffectsFixture, WaveStaysUntilRemovedOrAtMostTwoSeconds) {
  SceneObject& cell = makeCell(scene(), {-1.f, 0.f});
  SceneObject& wave = scene().instantiate(effects::waveEffectTemplate(), cell.position());
  wave.setParent(&cell, true);
  ObjectHandle h = wave.handle();
  const double created = now();
  effects::setEffectSortingOrder(wave, 21);
  std::vector<SpriteRenderer*> sprites;
  wave.getComponentsInChildren(sprites, true);
  ASSERT_FALSE(sprites.empty());
  for (SpriteRenderer* s : sprites) EXPECT_EQ(s->sortingOrder, 21);
  // Long enough for the water routine to walk a whole row (a few tenths of a second).
  seconds(0.5);
  ASSERT_TRUE(h);
  EXPECT_GT(wave.getComponent<SpriteRenderer>()->color.a, 0.9f);
  ASSERT_TRUE(runUntil([&] { return !h; }, 2.5));
  EXPECT_LE(now() - created, 2.0 + 1e-6);

  // Removed early by its owner, at once, mid-splash.
  SceneObject& early = scene().instantiate(effects::waveEffectTemplate(), cell.position());
  early.setParent(&cell, true);
  ObjectHandle eh = early.handle();
  frames(6);
  scene().destroyImmediate(&early);
  EXPECT_FALSE(eh);
  frames(3);
  EXPECT_FALSE(cell.destroyed());
}
