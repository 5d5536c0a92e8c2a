/*
 * Creates objects that already carry a UIRect, places rects, and fetches or adds the rect of an
 * existing object.
 */
#include "engine/ui/ui_build.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"

namespace pv {

UIRect& createUIObject(Scene& scene, std::string name, SceneObject* parent) {
  return scene.createObject(std::move(name), parent).addComponent<UIRect>();
}

UIRect& placeUI(UIRect& r, Vec2 anchor, Vec2 position, Vec2 size) {
  // Both anchors coincide, so the rect hangs from one point.
  r.anchorMin = r.anchorMax = anchor;
  r.pivot = anchor;
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return r;
}

UIRect& uiRectOf(SceneObject& o) {
  if (UIRect* r = o.getComponent<UIRect>()) return *r;
  return o.addComponent<UIRect>();
}

}  // namespace pv
