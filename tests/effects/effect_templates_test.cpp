// The pop effects by resource name: every name the item table uses resolves, each effect shows
// something at once and removes itself within its lifetime, and the fire explosion can be given a
// draw order and destroyed early.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/bubble_art.h"
#include "bubbles/effects/effect_parts.h"
#include "bubbles/effects/effect_templates.h"
#include "effects_fixture.h"
#include "engine/anim/particle_burst.h"
#include "engine/components/sprite_renderer.h"
#include "level/item_kind.h"

using namespace pv;
using fxtest::EffectsFixture;

namespace {

int liveParticles(const SceneObject& root) {
  std::vector<ParticleBurst*> bursts;
  root.getComponentsInChildren(bursts, true);
  int n = 0;
  for (ParticleBurst* b : bursts) n += int(b->particles().size());
  return n;
}

// The world size a sprite is drawn at (its size times its object's world scale).
Vec2 drawnSize(const SpriteRenderer& s) {
  Vec2 base = s.worldSize(), sc = s.object().lossyScale();
  return {base.x * std::fabs(sc.x), base.y * std::fabs(sc.y)};
}

bool showsASprite(const SceneObject& root) {
  std::vector<SpriteRenderer*> sprites;
  root.getComponentsInChildren(sprites);
  for (SpriteRenderer* s : sprites)
    if (s->isActiveAndEnabled() && s->color.a > 0.05f && s->worldSize().x > 0.f) return true;
  return false;
}

}  // namespace

TEST(EffectNames, EveryDestroyEffectOfTheItemTableResolvesAndUnknownNamesDoNot) {
  ItemKindsResult r = loadItemKinds(fxtest::shippedAssets() + "/data/items.json");
  ASSERT_TRUE(r.ok()) << r.error->describe();
  std::set<std::string> used;
  for (const ItemKind* k : r.table.kinds())
    if (!k->onDestroyEffect.empty()) used.insert(k->onDestroyEffect);
  ASSERT_GE(used.size(), 14u);  // the six colours, white, stone, fire, grow, water, triple, shells, sparks
  used.insert("Particles/BubbleExplosion");
  for (const std::string& name : used) {
    ObjectTemplate t = effects::effectTemplate(name);
    EXPECT_TRUE(bool(t)) << name;
    EXPECT_EQ(t.name, name);
  }
  for (const char* unknown : {"", "pop_purple", "POP_RED", "pop_red ", "Particles/bubbleexplosion", "fire", "leaf"})
    EXPECT_FALSE(bool(effects::effectTemplate(unknown))) << "'" << unknown << "'";
}

TEST_F(EffectsFixture, EveryPopShowsAtOnceAndRemovesItselfWithinItsLifetime) {
  for (std::string_view name : effects::effectNames()) {
    SCOPED_TRACE(std::string(name));
    const double created = now();
    SceneObject& o = scene().instantiate(effects::effectTemplate(name), {1.f, 2.f});
    ObjectHandle h = o.handle();
    // Its pictures are real art, not the stand-in of a misspelt name.
    std::vector<SpriteRenderer*> sprites;
    o.getComponentsInChildren(sprites, true);
    for (SpriteRenderer* s : sprites) EXPECT_FALSE(BubbleArt::isMissing(s->sprite));
    std::vector<ParticleBurst*> bursts;
    o.getComponentsInChildren(bursts, true);
    ASSERT_FALSE(bursts.empty());
    for (ParticleBurst* b : bursts) {
      ASSERT_TRUE(b->texture);
      EXPECT_FALSE(BubbleArt::isMissing(*b->texture));
    }
    frames(2);
    ASSERT_TRUE(h);
    EXPECT_GT(liveParticles(o), 3);
    EXPECT_TRUE(showsASprite(o));
    // Particles start where the bubble was.
    for (ParticleBurst* b : bursts)
      for (const Particle& p : b->particles()) EXPECT_LT(Vec2::distance(p.position, {1.f, 2.f}), 0.6f);
    seconds(0.15);
    EXPECT_TRUE(h) << "gone too soon to be seen";
    ASSERT_TRUE(runUntil([&] { return !h; }, 1.5)) << "still there after 1.5 s";
    EXPECT_LT(now() - created, 1.5);
  }
  frames(1);
  EXPECT_EQ(scene().objectCount(), 1u);  // only the camera is left
}

TEST_F(EffectsFixture, SortingOrderReachesEveryRendererAndAnEarlyDestroyIsSafe) {
  ObjectTemplate fire = effects::fireEffectTemplate();
  ASSERT_TRUE(bool(fire));
  SceneObject& o = scene().instantiate(fire, {0.5f, -1.f});
  effects::setEffectSortingOrder(o, 51);
  std::vector<ParticleBurst*> bursts;
  o.getComponentsInChildren(bursts, true);
  std::vector<SpriteRenderer*> sprites;
  o.getComponentsInChildren(sprites, true);
  ASSERT_FALSE(bursts.empty());
  ASSERT_GE(sprites.size(), 2u);  // its own flash and a child's glow
  for (ParticleBurst* b : bursts) EXPECT_EQ(b->sortingOrder, 51);
  for (SpriteRenderer* s : sprites) EXPECT_EQ(s->sortingOrder, 51);

  // Left alone, it plays for about 0.6-1 s and goes.
  const double created = now();
  ObjectHandle first = o.handle();
  ASSERT_TRUE(runUntil([&] { return !first; }, 1.2));
  EXPECT_GT(now() - created, 0.6);

  // The explosion routine removes its fires at once, at any moment of their lives.
  for (int startFrames : {0, 1, 5, 30}) {
    SCOPED_TRACE(startFrames);
    SceneObject& f = scene().instantiate(fire, {0.f, 0.f});
    ObjectHandle h = f.handle();
    frames(startFrames);
    ASSERT_TRUE(h);
    scene().destroyImmediate(h.get());
    EXPECT_FALSE(h);
    frames(3);
  }
  // Queued destruction, and the fire going with a parent that is destroyed.
  SceneObject& parent = scene().createObject("Cell");
  SceneObject& child = scene().instantiate(fire, {0.f, 0.f}, 0.f, &parent);
  ObjectHandle ch = child.handle();
  SceneObject& queued = scene().instantiate(fire, {0.f, 0.f});
  ObjectHandle qh = queued.handle();
  frames(4);
  scene().destroy(&queued);
  scene().destroy(&parent);
  frames(2);
  EXPECT_FALSE(ch);
  EXPECT_FALSE(qh);

}

TEST_F(EffectsFixture, EffectSpritesKeepTheirSizeUnderAScaledCell) {
  // Grid cells carry their size as their scale; an effect parented to one must not be squashed.
  SceneObject& cell = scene().createObject("Mesh");
  cell.setLocalScale({0.67f, 0.58f});
  cell.setPosition({-1.f, 3.f});
  for (bool keepWorld : {true, false}) {
    SCOPED_TRACE(keepWorld);
    SceneObject& free = scene().instantiate(effects::waveEffectTemplate(), {2.f, 3.f});
    SceneObject& onCell = scene().instantiate(effects::waveEffectTemplate(), cell.position());
    onCell.setParent(&cell, keepWorld);
    seconds(0.3);
    auto* a = free.getComponent<SpriteRenderer>();
    auto* b = onCell.getComponent<SpriteRenderer>();
    ASSERT_TRUE(a && b);
    Vec2 sizeFree = drawnSize(*a);
    Vec2 sizeCell = drawnSize(*b);
    EXPECT_NEAR(sizeFree.x, sizeFree.y, 1e-3f);
    EXPECT_NEAR(sizeCell.x, sizeFree.x, 1e-3f);
    EXPECT_NEAR(sizeCell.y, sizeFree.y, 1e-3f);
    EXPECT_GT(sizeFree.x, 0.6f);
    scene().destroy(&free);
    scene().destroy(&onCell);
    frames(1);
  }
}
