// The autoplay step's side in the riddle scene. `RiddleBot` plays the kept variant as a player
// would: it closes the intro overlay when it is up (its "CloseImage" action), then pulls the pins
// of the variant's RiddlePlan in order (each after its delay, through the pin's click path), and
// finishes once the riddle is decided (RiddleJudge::Instance->isGameOver) and a result window is
// up, or after `timeoutSeconds` of game time (then it logs why and finishes unsolved).
//
// `RiddleAutoplay` is what Autoplay delegates to while the scene is "riddle": it attaches a
// RiddleBot (object "RiddleBot") once the scene has loaded and reports running until it finishes.
// Both are held by handle and die with their scene. Main thread only.
#pragma once
#include <string>

#include "engine/object/component.h"

namespace pv {

class Engine;

class RiddleBot : public Component {
 public:
  /// Pull the plan's losing order instead of its winning one (tests of the variants).
  bool pullWrong = false;
  float timeoutSeconds = 30.f;

  bool finished() const { return finished_; }
  /// True when the riddle ended with a win (RiddleJudge's win window is up).
  bool won() const { return won_; }
  /// Pins pulled so far.
  int pulls() const { return pulls_; }

 protected:
  void onStart() override;

 private:
  friend struct RiddleBotAccess;
  bool finished_ = false;
  bool won_ = false;
  int pulls_ = 0;
};

class RiddleAutoplay {
 public:
  static constexpr const char* kScene = "riddle";
  static constexpr const char* kObjectName = "RiddleBot";

  /// True when the active scene (or the one being loaded) is the riddle scene.
  static bool applies(Engine& e);
  /// Starts (or restarts) the bot. False, with `why`, when no riddle runs.
  bool start(Engine& e, std::string& why);
  bool running(Engine& e);
  RiddleBot* bot() const { return bot_.get(); }

 private:
  bool attach(Engine& e);
  bool requested_ = false;
  bool attached_ = false;
  Ref<RiddleBot> bot_;
};

}  // namespace pv
