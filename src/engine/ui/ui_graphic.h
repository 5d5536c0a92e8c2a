// UIGraphic: the part of a widget that draws (an image or a text) and that the pointer can hit.
//
// `color` multiplies what is drawn, alpha included. A graphic with `raycastTarget` set catches
// presses over its rect: the press goes to the nearest button, toggle, slider or input field on its
// object or above it, and stops there even when there is none (a panel background blocks the world
// behind it). A disabled graphic neither draws nor catches presses.
#pragma once
#include "engine/core/color.h"
#include "engine/object/component.h"

namespace pv {

class UIGraphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
};

}  // namespace pv
