/*
 * Fires the button's callbacks; performClick checks interactability first, while click() does not.
 */
#include "engine/ui/ui_button.h"

namespace pv {

bool UIButton::performClick(std::string& why) {
  if (!isInteractable()) {
    why = "not interactable";
    return false;
  }
  click();
  return true;
}

void UIButton::click() { fireCallbacks(onClick); }

}  // namespace pv
