/*
 * Builds the picture objects laid over special bubbles: a name is checked against one fixed list,
 * then turned into a template whose builder adds and sets up the sprite.
 */
#include "bubbles/powerups/overlay_templates.h"

#include <algorithm>
#include <string>

#include "art/bubble_art.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"

namespace pv::powerups {

// A new overlay has to be added here, or `overlayTemplate` answers with an empty template.
const std::vector<std::string_view>& overlayNames() {
  static const std::vector<std::string_view> names = {"shell_ice",  "shell_egg",  "light_spark", "cloud_puff",
                                                      "power_fire", "power_grow", "power_water", "power_triple"};
  return names;
}

ObjectTemplate overlayTemplate(std::string_view name) {
  const auto& names = overlayNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) return {};
  std::string art(name);
  // The name is captured as an owned string, because the builder can run after the caller's view
  // has gone.
  return ObjectTemplate{art, [art](SceneObject& root) {
                          auto& sprite = root.addComponent<SpriteRenderer>();
                          sprite.sprite = BubbleArt::sprite(art);
                          sprite.size = {kOverlaySize, kOverlaySize};
                          sprite.sortingOrder = 1;
                        }};
}

}  // namespace pv::powerups
