/*
 * Makes a world object load the scene "map" on a click, by adding a handler to its WorldClickable
 * when it wakes.
 */
#include "ui/channels/map_link.h"

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/world_clickable.h"

namespace pv {

void MapLink::onClicked() { scene().engine().loadScene("map"); }

void MapLink::onWake() {
  WorldClickable* click = object().getComponent<WorldClickable>();
  if (!click) click = &object().addComponent<WorldClickable>();
  Ref<MapLink> self(this);
  // The handler keeps a Ref and checks it at each click, so one that outlives this component does
  // nothing.
  click->onClick.push_back([self] {
    if (MapLink* l = self.get()) l->onClicked();
  });
}

}  // namespace pv
