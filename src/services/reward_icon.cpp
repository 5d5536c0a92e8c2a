/*
 * Picks a reward's picture and text by index, checking each list on its own, so when one list is
 * too short the other part still updates.
 */
#include "services/reward_icon.h"

#include "engine/core/log.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace pv {

void RewardIcon::setIconSprite(int index) {
  if (index >= 0 && size_t(index) < sprites.size()) {
    if (icon) icon->texture = sprites[size_t(index)];
  } else {
    log::warn("RewardIcon: no picture {} (the popup has {})", index, sprites.size());
  }
  if (index >= 0 && size_t(index) < strings.size()) {
    if (text) text->text = strings[size_t(index)];
  } else {
    log::warn("RewardIcon: no text {} (the popup has {})", index, strings.size());
  }
}

}  // namespace pv
