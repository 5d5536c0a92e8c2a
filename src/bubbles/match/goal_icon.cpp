/*
 * Finds the goal icon by name and turns the centre of its screen rectangle into a world point, or
 * uses the object's own position without widget or camera.
 */
#include "bubbles/match/goal_icon.h"

#include "engine/components/camera.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"

namespace pv {

std::optional<Vec2> goalIconWorldPosition(Scene& s) {
  SceneObject* icon = s.find("Target_Icon");
  if (!icon) return std::nullopt;
  UIRect* rect = icon->getComponent<UIRect>();
  Camera* cam = Camera::main(s);
  if (!rect || !cam) return icon->position();
  const Rect r = rect->screenRect();
  return cam->screenToWorldPoint({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

}  // namespace pv
