/*
 * Centres the object on the main camera and scales it to the view, either inside it or covering
 * it. The late-frame hook compares camera size, position and screen with the last fit and refits
 * only on a change.
 */
#include "ui/screen/fit_backdrop_to_camera.h"

#include <cmath>

#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

namespace {
Camera* fitterMainCamera(Scene& s) {
  SceneObject* o = s.findWithTag("MainCamera");
  return o ? o->getComponent<Camera>() : nullptr;
}
}  // namespace

void FitBackdropToCamera::onStart() { fit(); }

void FitBackdropToCamera::onLateFrame() {
  Camera* cam = fitterMainCamera(scene());
  if (!cam) return;
  ViewKey now{cam->orthographicSize, cam->object().position(), scene().engine().screenSize()};
  if (!(now == fittedFor_)) fit();
}

void FitBackdropToCamera::fit() {
  Camera* cam = fitterMainCamera(scene());
  const Vec2 own = object().localScale();
  // The proportions come from the current scale. Each fit keeps this ratio, so repeated fits do
  // not distort the picture.
  const float a = own.y != 0.f ? own.x / own.y : 0.f;
  if (!cam || !(a > 0.f) || !std::isfinite(a)) {
    if (!warned_) log::warn("FitWorkgroundToCamera on '{}': no main camera or no picture proportions", object().name());
    warned_ = true;
    return;
  }
  const Vec2 screen = scene().engine().screenSize();
  fittedFor_ = {cam->orthographicSize, cam->object().position(), screen};
  object().setPosition(cam->object().position());

  const OrthoCamera view = cam->view();
  const Vec2 c0 = view.screenToWorld({0.f, 0.f});
  const Vec2 c1 = view.screenToWorld(screen);
  const float W = std::fabs(c1.x - c0.x) * scalePerUnit;
  const float H = std::fabs(c1.y - c0.y) * scalePerUnit;
  if (!(W > 0.f) || !(H > 0.f)) return;
  // Fitting inside: the view's wider side leaves room, so the other side sets the size. Covering:
  // the other way round.
  const bool heightBound = (W / H > a) != cover;
  // With a = 2 and a 10 by 8 view, W / H is 1.25: fitting inside gives 10 by 5, covering gives 16
  // by 8.
  object().setLocalScale(heightBound ? Vec2{H * a, H} : Vec2{W, W / a});
}

}  // namespace pv
