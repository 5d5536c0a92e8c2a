/*
 * Connects a click on the child "Button" to the Animator on the parent. The wiring happens once,
 * on waking, while the animator is looked up at each click, so one added later still works.
 */
#include "ui/screen/environment_buttons.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/world_clickable.h"

namespace pv {

void EnvironmentButtons::onWake() {
  SceneObject* button = object().findChild("Button");
  if (!button) {
    log::warn("EnvironmentButtons on '{}': no child \"Button\" to click", object().name());
    return;
  }
  WorldClickable* click = button->getComponent<WorldClickable>();
  if (!click) click = &button->addComponent<WorldClickable>();
  // The callback lives on the child, so it holds a Ref and does nothing once this component is
  // gone.
  Ref<EnvironmentButtons> self(this);
  click->onClick.push_back([self] {
    if (EnvironmentButtons* e = self.get()) e->playAnimation();
  });
}

void EnvironmentButtons::playAnimation() {
  if (Animator* anim = object().getComponent<Animator>())
    anim->Play(animationState);
  else
    log::warn("EnvironmentButtons on '{}': no animator to play", object().name());
}

}  // namespace pv
