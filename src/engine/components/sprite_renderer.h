// SpriteRenderer: draws a texture at its object's world transform. Size in world units: `size` when
// set, else the texture's pixels / pixelsPerUnit. Sorting: sortingLayer, then sortingOrder, then
// creation order; higher draws on top. The colour multiplies the texture (alpha included).
#pragma once
#include <vector>

#include "engine/core/color.h"
#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace pv {

class SpriteRenderer : public Component {
 public:
  Texture sprite;
  Color color = Color::white();
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool flipX = false, flipY = false;
  float pixelsPerUnit = 100.f;
  Vec2 size{0, 0};        // world units; zero: from the texture
  Vec2 pivot{0.5f, 0.5f};  // 0..1 of the sprite, y up

  Vec2 worldSize() const;

 protected:
  void onEnable() override;
  void onDisable() override;
};

/// Per-scene list of enabled sprites (kept by the components themselves).
struct SpriteList {
  std::vector<Ref<SpriteRenderer>> items;
  // Survivors of a scene load were enabled in the old scene: the first draw of a scene picks them up.
  bool scanned = false;
};

}  // namespace pv
