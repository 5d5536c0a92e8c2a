/*
 * Scatters randomly chosen pieces inside a marked rectangle at scene start. Empty templates are
 * dropped before any draw; each piece then draws x, y and template in that order, which a seed's
 * layout depends on.
 */
#include "riddles/object_spawner.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv::riddles {

namespace {
Vec2 spawnerMarker(const ObjectHandle& h) {
  SceneObject* o = h.get();
  return o ? o->localPosition() : Vec2{};
}
// Accepts the bounds in either order, so swapped markers still work: (3, -2) draws between -2 and
// 3.
float spawnerDraw(float a, float b) { return a <= b ? rng().range(a, b) : rng().range(b, a); }
}  // namespace

void ObjectSpawner::onStart() {
  spawned_.clear();
  SceneObject* parent = parentCollectObjects.get();
  std::vector<const ObjectTemplate*> usable;
  for (const ObjectTemplate& t : prefabs)
    if (t) usable.push_back(&t);
  if (amountObjects <= 0) return;
  if (!parent || usable.empty()) {
    log::warn("riddle: treasure spawner '{}' has no {}; no treasure spawned", object().name(),
              parent ? "templates" : "parent");
    return;
  }
  const float left = spawnerMarker(spawnLeftBoundPosition).x, right = spawnerMarker(spawnRightBoundPosition).x;
  const float top = spawnerMarker(spawnTopBoundPosition).y, bottom = spawnerMarker(spawnBottomBoundPosition).y;
  for (int i = 0; i < amountObjects; ++i) {
    const float x = spawnerDraw(left, right);
    const float y = spawnerDraw(bottom, top);
    // The upper end must be exclusive here: 3 usable templates give indices 0 to 2.
    const ObjectTemplate& t = *usable[size_t(rng().range(0, int(usable.size())))];
    SceneObject& piece = scene().instantiate(t, parent->position(), 0.f, parent);
    // Local placement comes after parenting and replaces the position passed above.
    piece.setLocalRotation(0.f);
    piece.setLocalPosition({x, y});
    spawned_.push_back(piece.handle());
  }
}

}  // namespace pv::riddles
