// LevelBot: a component that plays the bubble level of its scene to its end, shot by shot, through
// the same input a player gives.
//
// Each shot: it waits until the level is Playing and the catapult bubble is ready (arrived, not
// launched, no shot of the controller still open, no swap running, the field not scrolling); takes
// a FieldModel and a ShotPlanner; may swap the two front bubbles (a tap on the "Change" button) when
// the next bubble has a clearly better shot; then presses the pointer above the catapult, moves it
// over a few frames to the chosen aim so that the aiming line traces it, and checks the line's record
// (`ballOnLine[0]` and `touchTheBorder[0]` for a shot at a bubble, `reverseCells[0]` at the top wall). On a
// mismatch it moves on to the next best option; after a few misses it shoots what the line shows.
// It releases, and waits for the shot to settle before the next one. The win and lose sequences
// play on by themselves.
//
// Its end: the level reaches WinMenu (won), or OutOfMoves, PreFailed or GameOver (lost; an offer of
// extra moves is not taken). It also ends, and says why in the log, when the level cannot be played
// (no level controller, an unreadable level) or nothing happens for `idleLimit` seconds of game time.
//
// Add it to any active object of the "game" scene once the scene has loaded; it works on
// `LevelController::inst`, `GridBuilder::Instance` and `LevelStateMachine::Instance`. It dies with its scene.
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "bot/bot_result.h"
#include "bot/shot_planner.h"
#include "engine/loop/routine.h"
#include "engine/object/component.h"

namespace pv {

class Ball;

class LevelBot : public Component {
 public:
  /// Seconds of game time without a possible shot or a change of state after which the bot gives up.
  float idleLimit = 60.f;
  /// Frames the pointer takes from the press to the aim point, and frames it is then held.
  int moveFrames = 4;
  int holdFrames = 2;
  /// Other options tried when the aiming line does not show the planned shot.
  int retries = 3;
  /// The next bubble must beat the catapult bubble's best score by this much to be swapped in.
  double swapMargin = 30.0;
  /// How the bot weighs what a shot does.
  ShotWeights weights;

  /// True once the level has ended for the bot (or it gave up).
  bool finished() const { return finished_; }
  /// What happened so far; complete once finished.
  const BotResult& result() const { return result_; }

  /// The shot last released, as planned, and whether the aiming line showed it at the release.
  const ShotOption& lastShot() const { return lastShot_; }
  bool lastShotShown() const { return lastShotShown_; }

  /// Ends the bot now, as one that gave up for `why` (a frame limit, say); nothing once finished.
  void stop(const std::string& why);

  /// True for the states that end a level for the bot.
  static bool isEndState(int gameState);

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  Routine play();
  bool shotReady() const;
  bool levelOver() const;
  bool idleTooLong() const;
  void noteProgress();
  void finish(const std::string& why);
  void pointer(int kind, Vec2 world);
  /// Does the aiming line's record now show `shot`?
  bool lineShows(const ScoredShot& shot) const;
  void recordLanding();

  BotResult result_;
  ShotOption lastShot_;
  bool lastShotShown_ = false;
  bool finished_ = false;
  bool movesKnown_ = false;
  double lastProgress_ = 0;
  double startTime_ = 0;
  int lastState_ = -1;
  // The shot in flight, to see where it settles.
  Ref<Ball> shotBall_;
  int predictedRow_ = -1, predictedCol_ = -1;
  bool landingRecorded_ = true;
};

}  // namespace pv
