// FitBackdropToCamera: sizes a backdrop to the main camera's view, keeping the picture's own
// proportions, which are those of the object's scale (x ÷ y) in the scene data.
//
// When its scene starts it moves the object to the camera's x and y and scales it to the largest
// size with those proportions that fits inside the view. The window may be resized: the fit is
// made again in the late hook whenever the camera's view (its size, position or the screen) has
// changed, so the backdrop follows.
//
// Units: `scalePerUnit` is the object scale that spans one world unit. The scene data's pictures are
// 1/100 world unit across at scale 1 (100, the default); a sprite one world unit across uses 1.
//
// `cover` (an addition for backdrops that must leave no bar at any window shape) fills the whole
// view instead, cropping what lies outside it.
//
// Its warning names it "FitWorkgroundToCamera", as the game's log always has.
#pragma once
#include "engine/core/vec2.h"
#include "engine/object/component.h"

namespace pv {

class FitBackdropToCamera : public Component {
 public:
  float scalePerUnit = 100.f;
  bool cover = false;

  /// Fits now. Does nothing (and logs once) without a main camera or with a flat scale.
  void fit();

 protected:
  void onStart() override;
  void onLateFrame() override;

 private:
  struct ViewKey {
    float size = -1.f;
    Vec2 center{}, screen{};
    bool operator==(const ViewKey&) const = default;
  };
  ViewKey fittedFor_;
  bool warned_ = false;
};

}  // namespace pv
