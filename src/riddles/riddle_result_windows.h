// RiddleResultWindows: the result windows of one riddle variant (only the kept variant's stays).
//
// When the scene starts it subscribes `enableWinWindow` to the RiddleJudge's `onWin` and
// `enableGameOverWindow` to `onGameOver` (removed again on disable). Each window opens on every
// notification; its analytics event goes out once per scene load, keyed on "OpenLevel" by the
// riddle schedule (riddle 1 passes at 0 and fails at 1). The pass at level 8 (riddle 3) also asks
// the rate-the-game popup to show.
//
// Button actions: TryAgain reloads the active scene (the same variant, a fresh treasure layout),
// Next stores `currentLevelSuccess` in "success", reports its two "playing level N" events and
// loads "game" on the level "OpenLevel" (1 when still unset); `showLoading` activates an object.
// Stores are saved at once: a riddle passed is never lost to a closed app.
#pragma once
#include "engine/object/component.h"
#include "riddles/riddle_judge.h"

namespace pv::riddles {

class RiddleResultWindows : public Component {
 public:
  ObjectHandle winWindow;
  ObjectHandle gameOverWindow;
  /// What Next stores in "success": riddle k's variant carries k.
  int currentLevelSuccess = 0;
  int whichLevel = 1;
  Ref<RiddleJudge> gameManager;
  bool onetimefail = true;
  bool ontimepass = true;

  void enableWinWindow();
  void enableGameOverWindow();
  void tryAgain();
  void next();
  void showLoading(const ObjectHandle& loading);

  /// The scene "Next" loads.
  static constexpr const char* kNextScene = "game";

 protected:
  void onStart() override;
  void onDisable() override;

 private:
  RiddleJudge::Listener listener_;
};

}  // namespace pv::riddles
