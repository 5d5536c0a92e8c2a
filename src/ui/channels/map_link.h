// MapLink: a clickable world object (a sign, a building of the map) that leads to the level
// map. The object or a child needs a collider: clicks reach it through its WorldClickable (added on
// wake when the object has none).
#pragma once
#include "engine/object/component.h"

namespace pv {

class MapLink : public Component {
 public:
  /// The map load a click starts (also what a script's click does).
  void onClicked();

 protected:
  void onWake() override;
};

}  // namespace pv
