// `ScoreBar`: the level's score bar. The level controller hands it the score as a fraction
// of the three-star score every frame; the bar's fill shows that fraction of its full length, never
// more. Two child markers, "Star1" and "Star2", stand where the one- and two-star scores lie along
// the bar.
//
// Scene data: the component sits on the bar's UI object (a UIRect, whose width is the bar's width),
// `slider` is the fill image, and the fill amount the scene data gives that image is the bar's full
// length (`maxWidth`, taken when the bar starts). Marker k is placed at x = w · p_k / 100 − w / 2
// from the bar's centre (w the bar's width in reference pixels, p_k = star_k · 100 ÷ star3 in
// whole numbers, kept within 0..100), keeping its y. The markers follow the level's thresholds
// whenever they change (the level is read after the bar may have started).
//
// One per level scene, reached through `Instance` (false once it is destroyed). Main thread only.
#pragma once
#include "engine/object/component.h"

namespace pv {

class UIImage;

class ScoreBar : public Component {
 public:
  inline static Ref<ScoreBar> Instance;

  /// The fill image (scene data).
  Ref<UIImage> slider;
  /// The fill amount of the full bar; read from `slider` when the bar starts.
  float maxWidth = 1.f;

  /// Shows `fraction` of the bar: the fill becomes maxWidth · fraction, at most maxWidth (and at
  /// least 0; a fraction that is not a number shows an empty bar).
  void updateDisplay(float fraction);
  /// Places "Star1" and "Star2" for the level's current thresholds (LevelRecord::star1..3).
  void placeMarkers();
  /// p_k of the markers for thresholds (star_k, star3): star_k · 100 ÷ star3, within 0..100. With no
  /// three-star score (star3 ≤ 0) every star is reached at once, so the marker stands at the end.
  static int markerPercent(int starK, int star3);

 protected:
  void onWake() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  int placedFor_[3] = {-1, -1, -1};
  bool placedOnce_ = false;
};

}  // namespace pv
