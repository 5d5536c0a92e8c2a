/*
 * Maps the controller's current level to a picture and puts it on whichever renderer the object
 * has. applied_ carries the result from onEnable to onStart, so the second look happens only if
 * the first found no controller.
 */
#include "ui/screen/background.h"

#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/ui/ui_image.h"
#include "play/level_controller.h"

namespace pv {

int Background::pictureIndex(int level) {
  const float k = float(level) / 20.f - 0.01f;
  // Truncation towards zero, as the tuned boundaries expect (level 20 → 0.99 → 0, level 0 → 0).
  const int index = int(k);
  return index < 0 ? -1 : index;
}

void Background::onEnable() { applied_ = apply(); }

void Background::onStart() {
  if (!applied_) applied_ = apply();
}

// False means only that no controller exists yet; an index outside the list counts as done.
bool Background::apply() {
  LevelController* controller = LevelController::inst.get();
  if (!controller) return false;
  const int k = pictureIndex(controller->currentLevel);
  if (k < 0 || k >= int(pictures.size())) return true;
  if (auto* sprite = object().getComponent<SpriteRenderer>())
    sprite->sprite = pictures[size_t(k)];
  else if (auto* image = object().getComponent<UIImage>())
    image->texture = pictures[size_t(k)];
  return true;
}

}  // namespace pv
