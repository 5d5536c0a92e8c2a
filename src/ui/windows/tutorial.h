// `Tutorial`: the per-level tutorial popup ("Tutorial" in "game"). When it starts it picks its page
// from the level being played (the level controller's `currentLevel`):
//   levels 1..8          → pages 0..7
//   levels 11/15/17/26/41 → pages 8..12
//   any other level      → the level state is set to Playing and the popup hides itself.
// `label` shows labels[page] and `picture` pictures[page] (the scene data's 13 entries; a short
// list leaves that part as it is). `playTutorial()` (its button) plays click, hides the popup and
// sets the level state to Playing.
//
// The page is a hint card, not a wall: it catches no presses except on its button, so the player
// may aim and shoot through it, and the first shot puts it away (the state is left as it is).
//
// `TutorialTrigger` (on an always-active object) opens the popup when play first begins after the
// level-start banner (the state changing from PrePlayBanner to Playing), once per scene.
// Main thread only.
#pragma once
#include <string>
#include <vector>

#include "bubbles/ball_events.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/render/texture.h"
#include "play/level_state_notification.h"

namespace pv {

class UIText;
class UIImage;

class Tutorial : public Component {
 public:
  static constexpr int kPages = 13;

  Ref<UIText> label;
  Ref<UIImage> picture;
  std::vector<std::string> labels;
  std::vector<Texture> pictures;

  /// The page of level `level`, or −1 when the level has none.
  static int pageOf(int level);
  /// The page shown (−1 before the start or when the level has none).
  int page() const { return page_; }

  /// The popup's button: click, hide, Playing.
  void playTutorial();

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  int page_ = -1;
  BallThrewSubscription threwSub_;
};

class TutorialTrigger : public Component {
 public:
  ObjectHandle tutorial;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  LevelStateSubscription statusSub_;
  bool opened_ = false;
};

}  // namespace pv
