/*
 * Gathers the running level into the plain values a shot search needs: a captured field, the
 * flight's sizes, the aiming line's start and the rectangle the pointer may use. The lookups come
 * first, and one missing piece ends the call before anything is measured. The values are taken at
 * the moment of the call, while the pointer test in the area asks the input and camera afresh each
 * time.
 */
#include "bot/level_view.h"

#include <cmath>

#include "bubbles/aim/aim_line.h"
#include "bubbles/ball.h"
#include "bubbles/grid/grid_builder.h"
#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "play/level_controller.h"

namespace pv {

namespace {
constexpr float kViewReleaseCeiling = 6.f;  // the release test's upper height
constexpr float kViewAimMargin = 0.1f;      // kept from the heights the line and the release accept
constexpr float kViewEdgeMargin = 0.2f;     // kept from the edges of the view
constexpr float kViewTopFallback = 6.2f;

// Box sizes are scaled to world units and halved, so a box 0.65 wide at scale 1 gives 0.325.
// Without a collider or a top object the matching field keeps its default.
FlightShape viewFlightShape(const Ball& ball, const SceneObject* top) {
  FlightShape f;
  if (auto* box = ball.object().getComponent<BoxCollider2D>())
    f.half = std::fabs(box->size.x * ball.object().lossyScale().x) * 0.5f;
  f.leftTurn = ball.leftBorder;
  f.rightTurn = ball.rightBorder;
  if (top) {
    float half = 0.f;
    if (auto* box = top->getComponent<BoxCollider2D>()) half = std::fabs(box->size.y * top->lossyScale().y) * 0.5f;
    f.topFaceY = top->position().y - half;
  }
  return f;
}
}  // namespace

std::optional<LevelView> lookAtLevel(Scene& s) {
  LevelController* ms = LevelController::inst.get();
  GridBuilder* grid = GridBuilder::Instance.get();
  Ball* ball = ms ? ms->catapultBubble() : nullptr;
  Camera* cam = Camera::main(s);
  if (!ms || !grid || !ball || !cam) return std::nullopt;
  SceneObject* top = ms->topBorder ? ms->topBorder.get() : s.find("TopBorder");
  LevelView v{FieldModel::capture(*grid, top ? top->position().y : kViewTopFallback), viewFlightShape(*ball, top), {}, {}};
  SceneObject* slot = ms->boxCatapult.get();
  // The waypoint is read only when the scene has a DrawLine object; otherwise the catapult box and
  // then the bubble itself stand in.
  v.from = s.find("DrawLine") ? AimLine::waypoints[0] : slot ? slot->position() : ball->object().position();
  Engine& e = s.engine();
  // Screen y grows downwards, so the view's lower left corner is at the full screen height.
  const Vec2 viewMin = cam->screenToWorldPoint({0.f, e.screenSize().y});
  const Vec2 viewMax = cam->screenToWorldPoint({e.screenSize().x, 0.f});
  v.area.minX = viewMin.x + kViewEdgeMargin;
  v.area.maxX = viewMax.x - kViewEdgeMargin;
  v.area.minY = ms->lowerLineAngle + kViewAimMargin;
  // The lower of the two limits wins: a view top of 7 gives 5.9, one of 5 gives 4.9.
  v.area.maxY = std::fmin(kViewReleaseCeiling, viewMax.y) - kViewAimMargin;
  Input* input = &e.input();
  v.area.allowed = [input, cam](Vec2 p) { return !input->pointerOverUIAt(cam->worldToScreenPoint(p)); };
  return v;
}

}  // namespace pv
