#include "ui/menus/menu_economy.h"

#include "economy/init_script.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

InitScript& menuEconomy(Scene& scene) {
  if (InitScript* eco = InitScript::Instance.get()) return *eco;
  if (auto* idle = scene.findObjectOfType<InitScript>(true)) {
    if (!idle->object().activeSelf()) idle->object().setActive(true);
    if (InitScript* eco = InitScript::Instance.get()) return *eco;
  }
  return scene.createObject("InitScript").addComponent<InitScript>();
}

}  // namespace pv
