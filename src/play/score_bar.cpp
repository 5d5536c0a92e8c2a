/*
 * Shows the score as the fill amount of an image and keeps two star markers in step with the
 * level's thresholds. Starting records the full length, empties the bar and places the markers;
 * after that each frame compares the thresholds with the ones last used and lays the markers out
 * again only when they differ.
 */
#include "play/score_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/object/scene_object.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "level/level_record.h"

namespace pv {

void ScoreBar::onWake() { Instance = this; }

void ScoreBar::onStart() {
  // Has to come before `updateDisplay(0.f)`, which overwrites the fill amount with 0 and would
  // leave a full length of 0.
  if (UIImage* fill = slider.get()) maxWidth = fill->fillAmount;
  updateDisplay(0.f);
  placeMarkers();
}

void ScoreBar::onFrame() {
  const int now[3] = {LevelRecord::star1, LevelRecord::star2, LevelRecord::star3};
  if (!placedOnce_ || !std::equal(now, now + 3, placedFor_)) placeMarkers();
}

void ScoreBar::onDestroy() {
  // If another bar has since taken `Instance` in its own wake, it is left in place.
  if (Instance.get() == this || !Instance) Instance = {};
}

void ScoreBar::updateDisplay(float fraction) {
  UIImage* fill = slider.get();
  if (!fill) return;
  float v = maxWidth * fraction;
  if (!std::isfinite(v) || v < 0.f) v = std::isinf(v) && v > 0.f ? maxWidth : 0.f;
  fill->fillAmount = std::min(v, maxWidth);
}

int ScoreBar::markerPercent(int starK, int star3) {
  if (star3 <= 0) return 100;
  // 64 bits: star scores near the int limit must not overflow the product.
  int64_t p = int64_t(starK) * 100 / int64_t(star3);
  return int(std::clamp<int64_t>(p, 0, 100));
}

void ScoreBar::placeMarkers() {
  placedFor_[0] = LevelRecord::star1;
  placedFor_[1] = LevelRecord::star2;
  placedFor_[2] = LevelRecord::star3;
  placedOnce_ = true;
  const float w = uiRectOf(object()).size().x;
  const char* names[2] = {"Star1", "Star2"};
  const int thresholds[2] = {LevelRecord::star1, LevelRecord::star2};
  for (int k = 0; k < 2; ++k) {
    SceneObject* marker = object().findChild(names[k]);
    if (!marker) continue;
    UIRect& r = uiRectOf(*marker);
    // Both x anchors at the middle make x an offset from the centre: with w = 400 and p = 25 the
    // marker lands at 100 - 200 = -100.
    r.setAnchors({0.5f, r.anchorMin.y}, {0.5f, r.anchorMax.y});
    const int p = markerPercent(thresholds[k], LevelRecord::star3);
    r.anchoredPosition.x = w * float(p) / 100.f - w / 2.f;
  }
}

}  // namespace pv
