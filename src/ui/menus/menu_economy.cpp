/*
 * Finds the economy to charge, trying the live instance, then one in the scene, then a new object.
 */
#include "ui/menus/menu_economy.h"

#include "economy/economy.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

Economy& menuEconomy(Scene& scene) {
  if (Economy* eco = Economy::Instance.get()) return *eco;
  if (auto* idle = scene.findObjectOfType<Economy>(true)) {
    // An inactive economy may not have registered yet; activating it can set Instance, hence the
    // second look.
    if (!idle->object().activeSelf()) idle->object().setActive(true);
    if (Economy* eco = Economy::Instance.get()) return *eco;
  }
  return scene.createObject("InitScript").addComponent<Economy>();
}

}  // namespace pv
