// `LevelStartPopup`: the level-start popup's companion. Shown, it hides its three stars and `canvasT`;
// `onAnimationFinished` shows as many stars as the best of level "OpenLevel"; hidden, it puts the
// level state back to Map and shows `canvasT` again. Main thread only.
//
// Appears in the scene data on the popup "MenuPlay".
#pragma once
#include <array>

#include "engine/object/component.h"

namespace pv {

class UIText;

class LevelStartPopup : public Component {
 public:
  std::array<ObjectHandle, 3> stars;
  Ref<UIText> score;  // not written
  ObjectHandle canvasT;
  /// Shows "Level N" for the chosen level when the popup opens (none: nothing written).
  Ref<UIText> levelLabel;

  void onAnimationFinished();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace pv
