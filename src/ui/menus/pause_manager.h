// `PauseManager`: swaps the level's main canvas for the pause screen and back. `BackButton`: on
// Android, while the back key (Escape) is held, closes its popup. Main thread only.
#pragma once
#include "engine/object/component.h"

namespace pv {

class PopupActions;

class PauseManager : public Component {
 public:
  ObjectHandle pauseMenu, canvasMain;
  void showPauseUI();
  void hidePauseUI();
};

class BackButton : public Component {
 public:
  Ref<PopupActions> manager;

 protected:
  void onFrame() override;
};

}  // namespace pv
