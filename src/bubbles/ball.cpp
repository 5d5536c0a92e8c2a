#include "bubbles/ball.h"

#include "bubbles/grid/bubble_texture.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"

namespace pv {

void Ball::itemKind(const ItemKind& kind) {
  kind_ = kind;
  if (auto* sprite = object().getComponent<SpriteRenderer>()) sprite->sprite = bubbleTextureFor(kind);
}

void Ball::SetOrderPrefabs() {
  // No overlays exist yet (they arrive with the special bubbles), so the bubble's own sprite is the
  // only thing drawn and its order is the template's.
}

void Ball::AddPrefab() {
  // The kind's overlay (`ItemKind::prefab`) is attached by the special-bubble work.
}


}  // namespace pv
