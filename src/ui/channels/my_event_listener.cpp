/*
 * Loads the scene "map" when the object's WorldClickable reports a click; the handler is attached
 * on wake.
 */
#include "ui/channels/my_event_listener.h"

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/world_clickable.h"

namespace pv {

void MyEventListener::OnClicked() { scene().engine().loadScene("map"); }

void MyEventListener::onWake() {
  WorldClickable* click = object().getComponent<WorldClickable>();
  if (!click) click = &object().addComponent<WorldClickable>();
  Ref<MyEventListener> self(this);
  // Appended rather than assigned, so handlers already on the WorldClickable stay; the Ref is
  // checked before use.
  click->onClick.push_back([self] {
    if (MyEventListener* l = self.get()) l->OnClicked();
  });
}

}  // namespace pv
