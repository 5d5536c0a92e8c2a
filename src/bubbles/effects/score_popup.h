// The score text that pops up where a bubble scored, and the screen-space canvas "CanvasScore" it
// is shown on.
//
// The gameplay code creates the template at a world point, sets the text and colour of its first
// UIText (the child "Text"), re-parents it under "CanvasScore" keeping its world position, sets its
// local scale to 1 and destroys it after 1 s. Widgets are laid out in reference pixels, so the
// popup's `ScorePopup` ties it to its world point instead: every frame it puts its rect where the
// main camera shows the object's world position, raised by the float-up offset; it pops the text in
// (scale overshoot) and fades it out towards the end. It stays invisible until it has been placed
// once (an object made late in a frame is drawn before its first late hook), and removes itself
// after `lifeSeconds` if nobody else has.
#pragma once
#include "engine/object/component.h"
#include "engine/scene/object_template.h"

namespace pv {
class Scene;
class SceneObject;
}

namespace pv::effects {

/// Name of the canvas the popups are shown on.
inline constexpr const char kScoreCanvasName[] = "CanvasScore";
/// Draw order of "CanvasScore": above the HUD (5), below the level's "Canvas" and its popups (10).
constexpr int kScoreCanvasSortingOrder = 8;

class ScorePopup : public Component {
 public:
  float popSeconds = 0.22f;    // the scale-in
  float riseRefPx = 90.f;      // how far the text floats up over `lifeSeconds`, reference pixels
  float fadeAt = 0.6f;         // seconds after creation
  float lifeSeconds = 1.f;     // fully faded by then
  float removeAfter = 1.5f;    // a safety net: the gameplay code destroys it after 1 s

  /// Reference pixels of float-up and text scale at `t` seconds after creation (pure).
  float riseAt(float t) const;
  float scaleAt(float t) const;
  float alphaAt(float t) const;

 protected:
  void onEnable() override;
  void onLateFrame() override;

 private:
  void place(float t);
  double start_ = -1.0;
};

/// The popup: a root "PopupScore" (UIRect, CanvasGroup, ScorePopup) with the child "Text" (UIText:
/// bold, 56 reference px, white outline).
ObjectTemplate scorePopupTemplate();

/// The screen-space canvas "CanvasScore" (sortingOrder kScoreCanvasSortingOrder; it never catches
/// presses). Returns the existing one if the scene already has it.
SceneObject& addScoreCanvas(Scene& s);

}  // namespace pv::effects
