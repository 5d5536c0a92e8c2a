#include "map/map_level.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween_manager.h"
#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "map/art/map_sprites.h"
#include "map/level_map.h"
#include "platform/services.h"

namespace pv {

namespace {
// The preference integer counting the riddles passed; 0 on a fresh install.
constexpr const char* kMarkerRiddlesPassedKey = "success";
constexpr const char* kMarkerRiddleScene = "riddle";
constexpr const char* kMarkerFirstRiddleEvent = "tutorial_screen_1";
constexpr float kMarkerPetHeight = 1.2f;     // world units above the marker's centre
constexpr float kMarkerPetOverStars = 1.5f;
}  // namespace

mapart::MarkerLook MapLevel::look() const {
  if (isLocked) return mapart::MarkerLook::Locked;
  if (starsCount > 0) return mapart::MarkerLook::Done;
  return isCurrent ? mapart::MarkerLook::Current : mapart::MarkerLook::Open;
}

void MapLevel::updateState(int storedStars, bool locked, bool current) {
  starsCount = std::clamp(storedStars, 0, 3);
  isLocked = locked;
  isCurrent = current && !locked;
  if (SpriteRenderer* d = disc.get()) d->sprite = mapart::MapSprites::disc(look());
  if (SpriteRenderer* n = number.get()) n->color = isLocked ? Color{0.78f, 0.8f, 0.84f, 1.f} : Color::white();
  if (SpriteRenderer* lock = padlock.get()) lock->object().setActive(isLocked);
  // Completed levels show three places with their best stars lit; others show none.
  for (int i = 0; i < 3; ++i)
    if (SpriteRenderer* s = stars[i].get()) {
      s->object().setActive(!isLocked && starsCount > 0);
      s->sprite = i < starsCount ? mapart::MapSprites::starIcon() : mapart::MapSprites::starSlot();
    }
  if (SceneObject* p = pointer.get()) {
    p->setActive(isCurrent);
    // Above the stars when the newest open level is already completed (the last level won).
    p->setLocalPosition({0.f, starsCount > 0 ? kMarkerPetOverStars : kMarkerPetHeight});
  }
}

bool MapLevel::isPointerBlocked(Engine& engine) {
  return !LevelMap::getIsClickEnabled() || engine.input().pointerOverUI();
}

void MapLevel::scaleTo(float s) {
  TweenManager& tweens = scene().engine().tweens();
  tweens.killAll(objectHandle());
  if (std::fabs(object().localScale().x - s) < 1e-4f) return;
  tweens.scaleTo(object(), s, scaleTime).ease(Ease::OutQuad).unscaled();
}

void MapLevel::resetScale() { scaleTo(1.f); }

void MapLevel::onHoverIn() {
  if (isPointerBlocked(scene().engine()))
    resetScale();
  else
    scaleTo(hoverScale);
}

void MapLevel::onHoverOut() {
  if (!isPointerBlocked(scene().engine())) resetScale();
}

void MapLevel::onPress() {
  if (isPointerBlocked(scene().engine()))
    resetScale();
  else
    scaleTo(pressScale);
}

void MapLevel::onRelease() {
  Engine& engine = scene().engine();
  const bool blocked = isPointerBlocked(engine);
  resetScale();
  if (blocked) return;
  if (levelNumber == 1 && engine.prefs().getInt(kMarkerRiddlesPassedKey) == 0) {
    // The first riddle comes before level 1. Until the riddle scene is part of the game, level 1
    // opens as any other level, so that a fresh install can still be played.
    if (engine.hasScene(kMarkerRiddleScene)) {
      platform().analytics->report(kMarkerFirstRiddleEvent);
      engine.loadScene(kMarkerRiddleScene);
      return;
    }
    log::debug("map: no \"{}\" scene; marker 1 opens level 1", kMarkerRiddleScene);
  }
  if (LevelMap* map = LevelMap::Instance.get()) map->goToLevel(levelNumber);
}

void MapLevel::shakeLocked() {
  TweenManager& tweens = scene().engine().tweens();
  tweens.killAll(objectHandle());
  object().setLocalScale({1.f, 1.f});
  object().setLocalRotation(0.f);
  tweens.rotateTo(object(), 8.f, 0.06f).from(-8.f).loops(4, LoopMode::PingPong).ease(Ease::InOutSine).unscaled().onComplete(
      [h = objectHandle()] {
        if (SceneObject* o = h.get()) o->setLocalRotation(0.f);
      });
}

}  // namespace pv
