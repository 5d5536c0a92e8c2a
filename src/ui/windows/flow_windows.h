// The small flow windows around the level map:
//
// `CongratulationsWindow` ("CongratulationsMenu" on the map): shown after the last level of the map
// was won. Its object stays inactive until `show()`; the level state machine reaches it through
// levelLinks().showCongratulations, which the map's scene data points here. `CloseMenu()` (its
// button) plays click and hides it.
//
// `InitialSceneImage` (the intro overlay before the first riddle): shows `_sprite` when it starts;
// `showNwxtImage()` plays click, shows `_sprite2`, swaps `button1` for `button2` and reports
// "tutorial_screen_2"; `CloseImage()` plays click, hides the overlay, reports "riddle1" and shows
// `_mainCanvas`.
//
// `RewardWindow` (the "RewardPopup" of both scenes): the rewarded video's popup; it carries the
// RewardIcon the video fills. `CloseMenu()` plays click and hides it. Main thread only.
#pragma once
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/render/texture.h"

namespace pv {

class UIImage;

class CongratulationsWindow : public Component {
 public:
  void show();
  void CloseMenu();
};

class InitialSceneImage : public Component {
 public:
  Ref<UIImage> _rawImage;
  Texture _sprite, _sprite2;
  ObjectHandle _mainCanvas;
  ObjectHandle button1, button2;

  void showNwxtImage();
  void CloseImage();

 protected:
  void onStart() override;
};

class RewardWindow : public Component {
 public:
  void CloseMenu();
};

}  // namespace pv
