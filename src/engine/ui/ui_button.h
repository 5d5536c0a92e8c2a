// UIButton: calls `onClick` when the pointer is pressed and released over it (or when a script clicks
// it). It squashes to 0.92 while held. Name button objects after the action they call ("Play",
// "CloseMenu", ...) so scripts can click them by name.
#pragma once
#include "engine/ui/ui_callbacks.h"
#include "engine/ui/ui_selectable.h"

namespace pv {

class UIButton : public UISelectable {
 public:
  UIButton() { pressedScale = 0.92f; }
  UICallbacks<> onClick;

  bool performClick(std::string& why) override;
  void click() override;
};

}  // namespace pv
