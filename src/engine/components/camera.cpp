/*
 * Picks a scene's main camera and turns a camera's position and size into an OrthoCamera, built
 * anew on each call, which does the point conversions.
 */
#include "engine/components/camera.h"

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

Camera* Camera::main(Scene& s) {
  // A tagged object whose camera is missing or inactive is passed over, so a later one can still
  // be chosen.
  for (SceneObject* o : s.findAllWithTag("MainCamera"))
    if (auto* c = o->getComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  return s.findObjectOfType<Camera>();
}

OrthoCamera Camera::view(Vec2 out) const {
  OrthoCamera v;
  v.center = object().position();
  v.orthoSize = orthographicSize;
  v.output = {int(out.x), int(out.y)};
  return v;
}

OrthoCamera Camera::view() const { return view(object().scene().engine().screenSize()); }

}  // namespace pv
