/*
 * Finds popups purely through an object tag, so nothing has to be registered or unregistered as
 * one opens or closes.
 */
#include "services/open_popups.h"

#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

void markPopup(SceneObject& root) { root.setTag(kPopupTag); }

std::vector<std::string> openPopups(Scene& scene) {
  std::vector<std::string> names;
  for (SceneObject* o : scene.objects())
    if (!o->destroyed() && o->compareTag(kPopupTag) && o->activeInHierarchy()) names.push_back(o->name());
  return names;
}

// The walk starts at the object itself, so a popup root yields itself.
SceneObject* popupOf(SceneObject& object) {
  for (SceneObject* o = &object; o; o = o->parent())
    if (o->compareTag(kPopupTag)) return o;
  return nullptr;
}

}  // namespace pv
