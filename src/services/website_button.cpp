/*
 * Tests each pointer press against world colliders and fires the click callbacks on a hit. Until
 * onStart sets definedButton, every press misses.
 */
#include "services/website_button.h"

#include <vector>

#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

void WebsiteButton::onStart() { definedButton = object().handle(); }

bool WebsiteButton::hits(Vec2 world) const {
  SceneObject* button = definedButton.get();
  if (!button) return false;
  std::vector<Collider2D*> colliders;
  button->getComponentsInChildren(colliders);
  // Disabled or hidden colliders take no press, and one hit is enough.
  for (Collider2D* c : colliders)
    if (c->isActiveAndEnabled() && c->overlapPoint(world)) return true;
  return false;
}

void WebsiteButton::onFrame() {
  const Input& in = scene().engine().input();
  // The cheap input test comes first, so colliders are gathered only for a press outside the UI.
  if (!in.pointerDownThisFrame() || in.pointerOverUI()) return;
  Camera* cam = Camera::main(scene());
  if (!cam || !hits(cam->screenToWorldPoint(in.pointerScreen()))) return;
  log::info("Button Clicked");
  fireCallbacks(onClick);
}

}  // namespace pv
