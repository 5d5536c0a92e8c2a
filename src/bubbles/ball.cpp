// A bubble's kind and what comes with it: its picture, its tag, its overlays, its destroy effect,
// its powerup, and a pet's idle.
#include "bubbles/ball.h"

#include <algorithm>
#include <set>

#include "bubbles/effects/rainbow_effect.h"
#include "bubbles/grid/bubble_texture.h"
#include "bubbles/match/effect_links.h"
#include "bubbles/powerups/overlay_templates.h"
#include "bubbles/powerups/pet_idle.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "level/level_record.h"

namespace pv {

namespace {
constexpr int kOverlayOrderStep = 20;
constexpr int kPetIdleMinSeconds = 10;
constexpr int kPetIdleMaxSeconds = 29;

void kindWarnUnknownOverlay(const std::string& name) {
  static std::set<std::string> warned;
  if (warned.insert(name).second) log::warn("bubble: no overlay named \"{}\"; the bubble shows without it", name);
}

int overlayOrderFor(const ItemKind* k, int bubbleOrder) {
  return k && k->applyingPrefab == ApplyingPrefabTypes::Behind ? bubbleOrder - kOverlayOrderStep
                                                                 : bubbleOrder + kOverlayOrderStep;
}

void setOrderInTree(SceneObject& o, int order) {
  if (auto* s = o.getComponent<SpriteRenderer>()) s->sortingOrder = order;
  for (SceneObject* ch : o.children()) setOrderInTree(*ch, order);
}
}  // namespace

void Ball::itemKind(const ItemKind& value) {
  // A copy first: `value` may be this bubble's own kind.
  ItemKind next = value;
  const bool hadKind = kind_.has_value();
  const std::string oldTag = hadKind ? kind_->tag : std::string();
  SceneObject& o = object();

  // 1. The old kind leaves its destroy effect (a shell cracks open, a cloud puffs away). The first
  // kind a bubble gets replaces nothing.
  if (hadKind) setOnDestroyEffectPrefab();

  // 2. The picture.
  SpriteRenderer* sprite = o.getComponent<SpriteRenderer>();
  if (sprite) {
    // A colour-boost bubble keeps its rainbow: it still matches every colour.
    if (!colorBoost)
      sprite->sprite = bubbleTextureFor(next);
    else
      sprite->sprite = boosts.empty() ? effects::rainbowBubbleTexture() : boosts.front();
    if (!sprite->enabled() && next.prefab.empty()) sprite->setEnabled(true);
  }

  // 3. Overlays of the old kind that the new one does not have go with it: an opened shell must
  // not keep its crust.
  if (hadKind) {
    for (const ObjectHandle& h : prefabList)
      if (SceneObject* p = h.get(); p && p->name() != next.prefab) scene().destroyImmediate(p);
    prefabList.erase(std::remove_if(prefabList.begin(), prefabList.end(), [](const ObjectHandle& h) { return !h; }),
                     prefabList.end());
  }

  // 4. The tag follows the kind ("light", "cloud", or a plain "Ball"), so that a lifted cloud
  // matches like any bubble; tags set for other reasons (falling, the rotation centre) stay.
  if (hadKind && oldTag != next.tag && o.compareTag(oldTag.empty() ? "Ball" : oldTag))
    o.setTag(next.tag.empty() ? "Ball" : next.tag);

  kind_ = std::move(next);
  if (kind_->itemType == ItemTypes::Cub) {
    if (petIdle_) {
      stopRoutine(RoutineId{petIdle_});
      powerups::endAnimalIdle(*this);
    }
    petIdle_ = startRoutine(petIdle()).value;
  }
  addPrefab();
  setDestroyed(false);
}

void Ball::powerUp(Powerups p) {
  powerUp_ = p;
  // Applying the kind the bubble already has would only replay its destroy effect.
  if (const ItemKind* extra = LevelRecord::itemKinds().firstExtra(p); extra && !(kind_ && kind_->code == extra->code))
    itemKind(*extra);
  addPrefab();
}

bool Ball::isPrefabExist(const std::string& prefabName) const {
  return std::any_of(prefabList.begin(), prefabList.end(), [&](const ObjectHandle& h) {
    const SceneObject* p = h.get();
    return p && p->name() == prefabName;
  });
}

void Ball::addPrefab() {
  const ItemKind* k = itemKind();
  if (!k || k->prefab.empty() || isPrefabExist(k->prefab)) return;
  ObjectTemplate t = powerups::overlayTemplate(k->prefab);
  if (!t) {
    kindWarnUnknownOverlay(k->prefab);
    return;
  }
  SceneObject& o = object();
  SceneObject& overlay = scene().instantiate(t, o.position(), o.rotation(), &o);
  prefabList.push_back(overlay.handle());
  overlay.setName(k->prefab);
  overlay.setLocalPosition({0.f, 0.f});
  overlay.setLocalScale({1.f, 1.f});
  SpriteRenderer* own = o.getComponent<SpriteRenderer>();
  SpriteRenderer* top = overlay.getComponent<SpriteRenderer>();
  // The overlay covers the bubble exactly, whatever size the bubble is drawn at.
  if (own && top && (own->size.x > 0.f || own->size.y > 0.f)) top->size = own->size;
  switch (k->applyingPrefab) {
    case ApplyingPrefabTypes::Replace:
      if (own) own->setEnabled(false);
      break;
    case ApplyingPrefabTypes::Apply:
    case ApplyingPrefabTypes::Behind:
      if (own && top) {
        top->sortingLayer = own->sortingLayer;
        top->sortingOrder = overlayOrderFor(k, own->sortingOrder);
      }
      break;
  }
}

void Ball::setOrderPrefabs() {
  if (prefabList.empty()) return;
  const SpriteRenderer* own = object().getComponent<SpriteRenderer>();
  const int order = overlayOrderFor(itemKind(), own ? own->sortingOrder : 0);
  for (const ObjectHandle& h : prefabList)
    if (SceneObject* p = h.get()) setOrderInTree(*p, order);
}

void Ball::setOnDestroyEffectPrefab() {
  const ItemKind* k = itemKind();
  if (!k || k->onDestroyEffect.empty()) return;
  if (ObjectTemplate fx = effects::effectTemplate(k->onDestroyEffect))
    scene().instantiate(fx, object().position(), object().rotation());
}

Routine Ball::petIdle() {
  for (;;) {
    co_await Seconds{float(rng().range(kPetIdleMinSeconds, kPetIdleMaxSeconds + 1))};
    const ItemKind* k = itemKind();
    if (destroyed || !k || k->itemType != ItemTypes::Cub) co_return;
    powerups::playAnimalIdle(*this);
    co_await Seconds{powerups::kAnimalIdleSeconds};
    powerups::endAnimalIdle(*this);
  }
}

}  // namespace pv
