// Camera: the orthographic view of a scene. The main camera is the first active camera on an object
// tagged "MainCamera" (or else the first active camera). Sizes in world units; screen points in
// output pixels (origin top-left), as Input reports them.
#pragma once
#include "engine/core/color.h"
#include "engine/object/component.h"
#include "engine/render/ortho_camera.h"

namespace pv {

class Scene;

class Camera : public Component {
 public:
  float orthographicSize = 9.6f;  // half the visible height, world units
  Color backgroundColor = Color::hex("#8FD3FF");

  static Camera* main(Scene& s);
  /// The view for an output of `size` pixels (the engine's screen size when omitted).
  OrthoCamera view(Vec2 outputSize) const;
  OrthoCamera view() const;
  Vec2 screenToWorldPoint(Vec2 screen) const { return view().screenToWorld(screen); }
  Vec2 worldToScreenPoint(Vec2 world) const { return view().worldToScreen(world); }
};

}  // namespace pv
