/*
 * Scrolls the map view vertically by drag, wheel or glide, one of them per frame. An allowed press
 * starts a drag and cancels the other motions; its release leaves a velocity for the glide or
 * clears it. The wheel sets a goal that the view eases to, and this goes before a glide. Movement
 * here ends in setY(), which clamps the centre to the current bounds and view height.
 */
#include "map/map_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "map/level_map.h"

namespace pv {

namespace {
// A release later than this after the last movement is a stop, not a fling.
constexpr double kCameraFlingWindow = 0.08;
constexpr float kCameraMinGlide = 0.05f;   // world units per second
constexpr float kCameraWheelSnap = 0.003f;  // world units
}  // namespace

Camera* MapCamera::camera() const { return object().getComponent<Camera>(); }

float MapCamera::halfView() const {
  Camera* c = camera();
  return c ? c->orthographicSize : 9.6f;
}

void MapCamera::setBounds(float bottom, float top) {
  bottom_ = bottom;
  top_ = std::max(top, bottom);
}

float MapCamera::minY() const { return bottom_ + halfView(); }
// On a map shorter than the view both limits meet: bottom 0, top 10 and half height 9.6 give 9.6,
// not 0.4. This also keeps the clamp range in setY() valid.
float MapCamera::maxY() const { return std::max(minY(), top_ - halfView()); }
float MapCamera::Y() const { return object().position().y; }

void MapCamera::setY(float y) {
  Vec2 p = object().position();
  p.y = std::clamp(y, minY(), maxY());
  object().setPosition(p);
}

void MapCamera::focusOn(float y) {
  dragging_ = false;
  velocity_ = 0.f;
  wheelGoal_.reset();
  setY(y);
}

void MapCamera::moveBy(float dy) {
  float want = Y() + dy;
  setY(want);
  if (std::fabs(Y() - want) > 1e-5f) velocity_ = 0.f;
}

void MapCamera::onFrame() {
  Engine& engine = scene().engine();
  Input& in = engine.input();
  // A long frame counts as at most 0.1 s, so easing and glide don't leap after a stall.
  const float dt = std::clamp(engine.time().realDeltaTime, 0.f, 0.1f);
  const double now = engine.time().realTime;
  Camera* cam = camera();
  if (!cam) return;
  const float ppu = cam->view().pixelsPerUnit();
  const bool allowed = LevelMap::getIsClickEnabled();

  if (in.pointerDownThisFrame() && allowed && !in.pointerOverUI()) {
    dragging_ = true;
    lastPointerY_ = in.pointerScreen().y;
    lastMoveTime_ = now;
    velocity_ = 0.f;
    wheelGoal_.reset();
  }
  if (dragging_) {
    float y = in.pointerScreen().y;
    // Screen y grows downwards: a finger moving down pulls the map down, so the view goes up.
    float dy = ppu > 0.f ? (y - lastPointerY_) / ppu : 0.f;
    lastPointerY_ = y;
    if (dy != 0.f) {
      moveBy(dy);
      float v = dt > 0.f ? std::clamp(dy / dt, -maxFlingSpeed, maxFlingSpeed) : 0.f;
      // Blends speeds so that one uneven frame doesn't decide the fling: from rest, two frames at
      // 10 give 7, then 9.1.
      velocity_ = velocity_ * 0.3f + v * 0.7f;
      lastMoveTime_ = now;
    }
    if (!in.pointerHeld()) {
      dragging_ = false;
      if (now - lastMoveTime_ > kCameraFlingWindow || std::fabs(velocity_) < kCameraMinGlide) velocity_ = 0.f;
    }
    return;
  }
  if (float wheel = in.wheelDelta(); wheel != 0.f && allowed && !in.pointerOverUI()) {
    velocity_ = 0.f;
    // Notches add to the pending goal, not to the current height: two quick ones from 20 aim at
    // 21.9, then 23.8.
    wheelGoal_ = std::clamp(wheelGoal_.value_or(Y()) + wheel * wheelStep, minY(), maxY());
  }
  if (wheelGoal_) {
    float goal = *wheelGoal_;
    float y = Y() + (goal - Y()) * (1.f - std::exp(-wheelEase * dt));
    if (std::fabs(goal - y) < kCameraWheelSnap) {
      y = goal;
      wheelGoal_.reset();
    }
    setY(y);
  } else if (velocity_ != 0.f) {
    moveBy(velocity_ * dt);
    velocity_ *= std::exp(-friction * dt);
    if (std::fabs(velocity_) < kCameraMinGlide) velocity_ = 0.f;
  }
}

}  // namespace pv
