/*
 * Turns a resource name into a template that can build the matching effect, by scanning one table
 * that pairs names with builder functions. The same table yields the list of pop names, so an
 * entry added there can be both found and listed. The remaining functions work on effect objects
 * that already exist: they restack their drawables, ask whether a leaf has finished growing, or
 * start the banner.
 */
#include "bubbles/effects/effect_templates.h"

#include <functional>
#include <string>

#include "bubbles/effects/leaf_growth.h"
#include "bubbles/effects/pop_effects.h"
#include "bubbles/effects/praise_banner.h"
#include "bubbles/effects/rainbow_effect.h"
#include "engine/anim/particle_burst.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"

namespace pv::effects {
namespace {

struct PopEntry {
  // A view rather than a copy: the entries are string literals, which outlive every list that
  // holds them.
  std::string_view name;
  std::function<void(SceneObject&)> build;
};

// Built on the first call and constant afterwards, so effectNames() and effectTemplate() read the
// same entries in the same order.
const std::vector<PopEntry>& popTable() {
  static const std::vector<PopEntry> table = {
      {"Particles/BubbleExplosion", buildBubbleExplosion},
      {"pop_blue", [](SceneObject& r) { buildColourPop(r, ItemColor::BLUE); }},
      {"pop_green", [](SceneObject& r) { buildColourPop(r, ItemColor::GREEN); }},
      {"pop_red", [](SceneObject& r) { buildColourPop(r, ItemColor::RED); }},
      {"pop_violet", [](SceneObject& r) { buildColourPop(r, ItemColor::VIOLET); }},
      {"pop_yellow", [](SceneObject& r) { buildColourPop(r, ItemColor::YELLOW); }},
      {"pop_orange", [](SceneObject& r) { buildColourPop(r, ItemColor::ORANGE); }},
      {"pop_white", [](SceneObject& r) { buildColourPop(r, ItemColor::None); }},
      {"pop_stone", buildStonePop},
      {"pop_fire", buildFirePop},
      {"pop_grow", buildLeafPop},
      {"pop_water", buildWaterPop},
      {"pop_triple", buildConfettiPop},
      {"shell_crack", buildShellPop},
      {"spark", buildSparkPop},
  };
  return table;
}

}  // namespace

const std::vector<std::string_view>& effectNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const PopEntry& e : popTable()) out.push_back(e.name);
    return out;
  }();
  return names;
}

ObjectTemplate effectTemplate(std::string_view name) {
  for (const PopEntry& e : popTable())
    if (e.name == name) return ObjectTemplate{std::string(name), e.build};
  // Not a pop: it stays on its bubble, so it is not among effectNames().
  if (name == kRainbowEffectName) return rainbowEffectTemplate();
  // An unknown name gives an empty template, with no builder in it.
  return {};
}

// Gives bursts and sprites the same order, overwriting any difference they had among themselves.
void setEffectSortingOrder(SceneObject& root, int order) {
  std::vector<ParticleBurst*> bursts;
  root.getComponentsInChildren(bursts, true);
  for (ParticleBurst* b : bursts) b->sortingOrder = order;
  std::vector<SpriteRenderer*> sprites;
  root.getComponentsInChildren(sprites, true);
  for (SpriteRenderer* s : sprites) s->sortingOrder = order;
}

bool leafGrown(SceneObject& leaf) {
  const LeafGrowth* g = leaf.getComponent<LeafGrowth>();
  // An object without a LeafGrowth counts as grown, so a caller waiting for it is not held up.
  return !g || g->grown();
}

void showPraise(SceneObject& banner) {
  if (auto* b = banner.getComponent<PraiseBanner>())
    b->show();
  else
    banner.setActive(true);
}

}  // namespace pv::effects
