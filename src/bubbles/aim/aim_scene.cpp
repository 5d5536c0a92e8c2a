#include "bubbles/aim/aim_scene.h"

#include "bubbles/aim/bouncer.h"
#include "bubbles/aim/draw_line.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

void addAimObjects(Scene& s) {
  SceneObject& o = s.createObject("DrawLine");
  auto& line = o.addComponent<DrawLine>();
  line.pointer = DrawLine::makeDotTemplate();
  installBouncerHooks(o.handle());
}

}  // namespace pv
