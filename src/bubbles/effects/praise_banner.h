// The praise banner "perfect" of a big group: a ribbon with the word "Perfect!" that pops in over
// the field and goes away again by itself.
//
// The banner object stays active all the time (so it can be found by name); while hidden its Canvas
// is switched off and nothing of it is drawn. `show()` pops it in (scale overshoot, `inSeconds`),
// holds it for `holdSeconds` and lets it fade out (`outSeconds`). The group destruction may ask for
// it once per destroyed bubble, many times a second: a call while it is coming in changes nothing,
// a call while it is held keeps it up for another `holdSeconds`, and a call while it fades brings it
// back from where it is. Game time, so a pause holds it. Main thread only.
#pragma once
#include "engine/object/component.h"

namespace pv {
class Scene;
class SceneObject;
}

namespace pv::effects {

/// Name of the banner object.
inline constexpr const char kPraiseBannerName[] = "perfect";
/// Its canvas order: above the score texts (8), below the level's "Canvas" and its popups (10).
constexpr int kPraiseCanvasSortingOrder = 9;

class PraiseBanner : public Component {
 public:
  enum class Phase { Hidden, In, Hold, Out };

  float inSeconds = 0.3f;
  float holdSeconds = 0.75f;
  float outSeconds = 0.25f;

  void show();
  /// Hides it at once.
  void hide();
  Phase phase() const { return phase_; }
  bool visible() const { return phase_ != Phase::Hidden; }
  /// Number of times it came in from hidden (a repeated show while visible does not count).
  int timesShown() const { return timesShown_; }

 protected:
  void onWake() override;
  void onLateFrame() override;

 private:
  void enter(Phase p);
  void apply(float scale, float alpha);
  double now() const;

  Phase phase_ = Phase::Hidden;
  double phaseStart_ = 0.0;
  float fromScale_ = 0.3f, fromAlpha_ = 0.f;
  float scale_ = 0.3f, alpha_ = 0.f;
  int timesShown_ = 0;
};

/// Creates the banner (named "perfect", hidden) on its own canvas and returns it.
SceneObject& addPraiseBanner(Scene& s);

}  // namespace pv::effects
