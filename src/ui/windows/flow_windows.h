// The small flow windows around the level map:
//
// `CongratulationsWindow` ("CongratulationsMenu" on the map): shown after the last level of the map
// was won. Its object stays inactive until `show()`; the level state machine reaches it through
// levelLinks().showCongratulations, which the map's scene data points here. `closeMenu()` (its
// button) plays click and hides it.
//
// `InitialSceneImage` (the intro overlay before the first riddle): shows `sprite` when it starts;
// `showNwxtImage()` plays click, shows `sprite2`, swaps `button1` for `button2` and reports
// "tutorial_screen_2"; `closeImage()` plays click, hides the overlay, reports "riddle1" and shows
// `mainCanvas`.
//
// `RewardWindow` (the "RewardPopup" of both scenes): the rewarded video's popup; it carries the
// RewardIcon the video fills. `closeMenu()` plays click and hides it. Main thread only.
#pragma once
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/render/texture.h"

namespace pv {

class UIImage;

class CongratulationsWindow : public Component {
 public:
  void show();
  void closeMenu();
};

class InitialSceneImage : public Component {
 public:
  Ref<UIImage> rawImage;
  Texture sprite, sprite2;
  ObjectHandle mainCanvas;
  ObjectHandle button1, button2;

  void showNwxtImage();
  void closeImage();

 protected:
  void onStart() override;
};

class RewardWindow : public Component {
 public:
  void closeMenu();
};

}  // namespace pv
