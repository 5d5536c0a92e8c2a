/*
 * Works out a sprite's size and keeps the scene's SpriteList up to date as sprites are enabled and
 * disabled, so that SceneRenderer need not search the scene each frame.
 */
#include "engine/components/sprite_renderer.h"

#include <algorithm>

#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

Vec2 SpriteRenderer::worldSize() const {
  // One positive axis is enough for size to be used whole, so set both. Otherwise a 200 by 50
  // texture at 100 pixels per unit gives 2 by 0.5.
  if (size.x > 0 || size.y > 0) return size;
  if (!sprite || pixelsPerUnit <= 0) return {};
  return {float(sprite.width()) / pixelsPerUnit, float(sprite.height()) / pixelsPerUnit};
}

void SpriteRenderer::onEnable() { scene().extension<SpriteList>().items.push_back(this); }

void SpriteRenderer::onDisable() {
  auto& v = scene().extension<SpriteList>().items;
  v.erase(std::remove_if(v.begin(), v.end(), [this](const Ref<SpriteRenderer>& r) { return !r || r.get() == this; }),
          v.end());
}

}  // namespace pv
