#include "scenes/game_catapult_objects.h"

#include "art/bubble_art.h"
#include "art/catapult_art.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace popvale {
using namespace pv;

namespace {
// A bubble on the catapult is drawn 0.72 units wide (the bubble template's sprite).
constexpr float kCatapultBubbleUnits = 0.72f;

SceneObject& catapultPicture(Scene& s, const char* name, const char* sprite, SceneObject& slot, int order) {
  // The texture is square; the bubble's width fixes its size, the cradle point its place.
  const float side = kCatapultBubbleUnits / art::kCatapultBubbleWidth;
  const Vec2 cradleFromCentre{(art::kCatapultCradleUv.x - 0.5f) * side, (art::kCatapultCradleUv.y - 0.5f) * side};
  SceneObject& o = s.createObject(name, &slot);
  o.setLocalPosition(-cradleFromCentre);
  auto& r = o.addComponent<SpriteRenderer>();
  r.sprite = BubbleArt::sprite(sprite);
  r.size = {side, side};
  r.sortingOrder = order;
  return o;
}
}  // namespace

void addCatapultObjects(Scene& s) {
  SceneObject* slot = s.findAny("boxCatapult");
  if (!slot) {
    log::warn("game: no \"boxCatapult\"; the catapult is not drawn");
    return;
  }
  catapultPicture(s, "Catapult", "catapult", *slot, kCatapultBackOrder);
  catapultPicture(s, "CatapultCradle", "catapult_cradle", *slot, kCatapultCradleOrder);
}

}  // namespace popvale
