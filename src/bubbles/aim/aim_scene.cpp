/*
 * One object carries both the aiming line and the queue's move hooks, so the hooks are bound to
 * its lifetime.
 */
#include "bubbles/aim/aim_scene.h"

#include "bubbles/aim/aim_line.h"
#include "bubbles/aim/queue_mover.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

void addAimObjects(Scene& s) {
  SceneObject& o = s.createObject("DrawLine");
  auto& line = o.addComponent<AimLine>();
  line.pointer = AimLine::makeDotTemplate();
  installBouncerHooks(o.handle());
}

}  // namespace pv
