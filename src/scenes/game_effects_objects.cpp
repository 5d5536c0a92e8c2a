/*
 * Adds the canvas for score texts, then the praise banner unless the scene already has an object
 * of its name.
 */
#include "scenes/game_effects_objects.h"

#include "bubbles/effects/praise_banner.h"
#include "bubbles/effects/score_popup.h"
#include "engine/scene/scene.h"

namespace popvale {

void addEffectObjects(pv::Scene& s) {
  pv::effects::addScoreCanvas(s);
  if (!s.findAny(pv::effects::kPraiseBannerName)) pv::effects::addPraiseBanner(s);
}

}  // namespace popvale
