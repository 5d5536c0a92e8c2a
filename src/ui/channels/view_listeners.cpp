/*
 * Four components pass channel values on to what the player sees: an object's active state, a
 * button's interactable flag, an image's texture or a label's text. Each subscribes in onWake,
 * holds the subscription in sub_ and resets it in onDestroy.
 */
#include "ui/channels/view_listeners.h"

#include "engine/object/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_selectable.h"
#include "engine/ui/ui_text.h"
#include "ui/channels/channel_listen.h"
#include "ui/level/status_label.h"

namespace pv {

// ---- UIController

void UIController::onWake() {
  sub_ = listenChannel(toggleEventChannel, *this, "ToggleEventChannel", [this](bool show) { toggle(show); });
  // Set directly, not through toggle, so invert does not affect the initial state. The
  // subscription already exists when the object hides itself.
  object().setActive(initialShown);
}

void UIController::onDestroy() { sub_.reset(); }

// With invert set, a raised true hides the object and a raised false shows it.
void UIController::toggle(bool show) { object().setActive(show != invert); }

// ---- UIButtonController

UISelectable* UIButtonController::target() {
  if (UISelectable* b = button.get()) return b;
  return object().getComponent<UISelectable>();
}

void UIButtonController::onWake() {
  sub_ = listenChannel(toggleEventChannel, *this, "ToggleEventChannel", [this](bool show) { toggle(show); });
  if (UISelectable* b = target()) b->interactable = initialInteractable;
}

void UIButtonController::onDestroy() { sub_.reset(); }

void UIButtonController::toggle(bool show) {
  if (UISelectable* b = target()) b->interactable = show != invert;
}

// ---- UISpriteController

void UISpriteController::onWake() {
  sub_ = listenChannel(updateUISpriteEvent, *this, "UpdateUISpriteEvent",
                       [this](const Texture& value) { updateSprite(value); });
}

void UISpriteController::onDestroy() { sub_.reset(); }

void UISpriteController::updateSprite(const Texture& value) {
  // Looked up at each raise, so an image assigned after wake is used from the next value on.
  UIImage* img = image.get();
  if (!img) img = object().getComponent<UIImage>();
  if (img) img->texture = value;
}

// ---- UITextController

void UITextController::onWake() {
  sub_ = listenChannel(updateUITextEvent, *this, "UpdateUITextEvent", [this](int32_t value) { updateText(value); });
}

void UITextController::onDestroy() { sub_.reset(); }

void UITextController::updateText(int32_t value) {
  UIText* t = text.get();
  if (!t) t = object().getComponent<UIText>();
  // No separator is inserted: "Gold: " and 1200 give "Gold: 1,200", the space coming from
  // initText.
  if (t) t->text = initText + formatN0(value);
}

}  // namespace pv
