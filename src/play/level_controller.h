// `LevelController`: the controller of a bubble level, a component on the main camera of the scene
// "game", reached through `inst`.
//
// It owns the level's score, stars and combo counter and the palette of colours still on the field
// (`colorsDict`); it keeps the queue of bubbles at the catapult (the three queue slots, see
// level_controller_queue.cpp), swaps the two front bubbles on request, and blocks shooting while bubbles
// are being destroyed or the field is scrolling (the game blocker). Every frame it decides whether
// the level has been won (WinProcess) or the player has run out of moves (OutOfMoves) and tells the
// level state machine. The routines that destroy bubbles and let cut-off ones fall belong here too
// (level_controller_destruction.cpp).
//
// When it wakes it becomes `inst`, installs itself as the grid's controller link
// (bubbles/grid/grid_links.h), fills the state machine's controller hooks (level_links.h) and
// LevelRecord's star source and level sink; all of these lapse when its object is destroyed. It
// subscribes to the bubbles' destroy notification when it starts and leaves it when destroyed.
//
// `score` and `colorsDict` are process-wide (the level-end window reads the score after the scene);
// the score is set to 0 at every level start, the palette is rebuilt from the field. Bubbles,
// cells and objects kept across frames are handles: a destroyed one reads as none. Units: world
// units, game seconds. Main thread only.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <unordered_set>
#include <vector>

#include "bubbles/ball.h"
#include "bubbles/ball_events.h"
#include "bubbles/flight/anim_table.h"
#include "bubbles/grid/grid_links.h"
#include "engine/anim/tween.h"
#include "engine/loop/routine.h"
#include "engine/object/component.h"
#include "engine/scene/object_template.h"
#include "level/item_kind.h"

namespace pv {

class AudioSource;
class GridCell;
class GridBuilder;

class LevelController : public Component, public GridControllerLink {
 public:
  // ---- Process-wide ----
  /// The controller of the running level scene; false while none is alive.
  inline static Ref<LevelController> inst;
  /// The level's score; 0 at every level start, read by the level-end window.
  inline static int score = 0;
  /// The live palette: colours of the ordinary bubbles still attached, keys 0 … n − 1.
  inline static std::map<int, ItemColor> colorsDict;
  /// Set while the aiming line must not react (read by the aiming line).
  inline static bool stopControl = false;
  /// Where the last shot stopped (world), set by every bubble's stop.
  inline static Vec2 lastBall;

  // ---- Scene data ----
  /// The score bar's star images, index 0 first; each is shown once its threshold is reached.
  std::array<ObjectHandle, 3> starsObject;
  /// The queue slots; looked up by name ("boxCatapult", "boxSecond", "boxFirst") at start when unset.
  ObjectHandle boxCatapult, boxSecond, boxFirst;
  /// The marker of the grid's top edge ("TopBorder" when unset).
  ObjectHandle topBorder;
  /// The hint drawn near the catapult, shown for 3 s after every 30 s of play.
  ObjectHandle arrows;
  /// Below this height the aiming line hides (read by the aiming line).
  float lowerLineAngle = -2.5f;

  // ---- Per level ----
  int currentLevel = 1;          // the level being played
  int stars = 0;                 // 0..3, never goes down during a level
  Ref<Ball> launchingBall;        // the bubble lying on the catapult
  ObjectHandle newBall;          // the bubble of the shot in progress; none once the shot is resolved
  ObjectHandle newBall2;         // the second flying bubble of a shot, cleared at the shot's end
  Ref<Ball> latestLaunchedBall;  // the bubble shot last
  Ref<GridBuilder> gridBuilder;  // the grid builder on "Creator", found at start
  std::vector<Ref<Ball>> destroyingBalls;  // removal begun and not yet settled
  bool block = false;            // shooting is blocked until the field settles
  bool blockCheckStarted = false;  // the game blocker routine is running
  int countOfPreparedToDestroy = 0;  // size of the last matched group
  int bounceCounter = 0;         // consecutive shots that popped nothing
  bool droppingDown = false;      // cleared by every colour-group test
  float dropDownTime = 0.f;      // the flight's speed control waits until the game clock passes it
  ObjectHandle checkBall;        // the bubble whose colour group is being tested
  // The loose-bubble search: bubbles proven to hang, recursion steps, and whether it runs.
  std::vector<Ref<Ball>> controlArray;
  int searchSteps = 0;
  /// Membership in `controlArray`, answered from a set that follows the list (rebuilt when the list
  /// was changed behind its back): the search asks this for every bubble it reaches.
  bool provenToHang(const Ball* b);
  /// Appends to `controlArray` every bubble of `b` it lacks.
  void addProven(const std::vector<Ref<Ball>>& b);
  bool searchingLooseBubbles = false;
  /// The score text template, the fire explosion of one cell, and the praise banner of big groups
  /// (the game scene fills them with the game's own effects).
  ObjectTemplate popupScore;
  ObjectTemplate fireEffect;
  ObjectHandle perfect;
  bool noSound = false;          // the preference "noSound" was 1 at start
  // The aiming line's records, one entry per aiming ray.
  std::array<Ref<Ball>, 3> ballOnLine;
  std::array<bool, 3> touchTheBorder{};
  std::array<Vec2, 3> collidingPoints{};
  std::array<Ref<GridCell>, 3> reverseCells;
  AnimTable animTable;  // the bubbles the current wobble has reached; cleared before each wobble

  // ---- Score, stars, combo ----
  int comboCount() const { return comboCount_; }
  /// Stores the count; from 1 on plays combo clip min(v − 1, 4), and from 6 on combo clip 3 too.
  void setComboCount(int v);

  // ---- Palette and queue ----
  /// A bubble for the player at `pos` (world): the grid builder's createBall with a random colour,
  /// marked as a queue bubble, row 1, no kind. nullptr when the scene has no grid builder.
  Ball* createFirstBall(Vec2 pos);
  /// Lets every attached bubble link itself with its neighbours.
  void connectNearBallsGlobal();
  /// Rebuilds `colorsDict` from the bubbles on the field (creation order).
  void rebuildPalette();
  /// Rebuilds the palette; recolours the catapult bubble with a random live colour if its own colour
  /// has left the field. The next and third bubbles are not recoloured.
  void refreshPaletteAndCatapult();
  /// The swap button: exchanges the catapult bubble and the next bubble (0.3 s). Does nothing while
  /// a swap runs, when either is missing, or when the catapult bubble carries a powerup.
  void swapQueueBubbles();
  /// Gives the catapult bubble a powerup.
  void setPower(Powerups powerup);
  /// The bubble in a queue slot, or nullptr.
  Ball* catapultBubble() const;
  Ball* secondBubble() const;
  Ball* firstBubble() const;

  // ---- Game blocker ----
  /// Blocks shooting and makes sure the blocker routine runs; it unblocks once no bubble of
  /// `destroyingBalls` is still alive and undestroyed, the grid is not scrolling and no shot is in
  /// progress.
  void blockGame() override;

  // ---- Destruction (level_controller_destruction.cpp) ----
  using Callback = std::function<void()>;
  void destroyBallsArray(const std::vector<Ref<Ball>>& b, float speed, bool byPower, Callback callback);
  void destroyAround(Ball& thisBall, int radius, Callback callback);
  void startGrowEffect(Ball& thisBall, Callback callback);
  void destroyLine(Ball& ball, bool waterEffect, Callback callback);
  std::vector<Ref<Ball>> getLine(Ball& ball);
  void destroySingle(SceneObject& obj, float speed);
  /// Adds each bubble to `destroyingBalls` (once) and lets those whose destruction has not begun fall.
  void dropBubbles(const std::vector<Ref<Ball>>& b);
  /// The end of a shot: hands control back to the player once the field has settled. One end runs
  /// per shot: a request made while it runs (a blast that has finished, a powerup's completion)
  /// makes it wait and search the field again, so the shot ends only after everything it set off.
  void endShot();
  /// Destruction routines (group, fire, vine, row, wave) still running; the end of a shot waits
  /// for them.
  int effectsRunning() const { return effectsRunning_; }

  // ---- Grid link ----
  const std::map<int, ItemColor>& livePalette() const override { return colorsDict; }
  void setLaunchingBall(Ball& ball) override { launchingBall = &ball; }

  /// Everything process-wide back to a fresh process (score, palette, `inst`, the swap lock).
  static void resetForTests();

 protected:
  void onWake() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void fillLevelHooks();
  void applySoundSettings();
  void updateStars();
  // The three queue slots, each once a frame (level_controller_queue.cpp).
  void runQueueSlots();
  void runCatapultSlot(GridCell& slot);
  void runSecondSlot(GridCell& slot);
  void runFirstSlot(GridCell& slot);
  GridCell* slotOf(ObjectHandle h) const;

  friend class ControllerRoutineMark;
  Routine blockerRoutine();
  Routine arrowsHint();
  Routine endOfShot();
  /// Steps 2–4 of the end of a shot: loose bubbles fall, cells are rescanned, the field scrolls.
  Routine dropLooseBubbles();
  Routine destroyRoutine(std::vector<Ref<Ball>> b, bool byPower, Callback callback);
  Routine destroyAroundRoutine(Ref<Ball> thisBall, int radius, Callback callback);
  Routine growRoutine(Ref<Ball> thisBall, Callback callback);
  Routine waterRoutine(Ref<Ball> ball, std::vector<Ref<GridCell>> cells, Callback callback);
  Routine rescanCells();
  /// True while some scene object carries the destroy-in-progress marker.
  bool anyWaitingForDestroy() const;

  int comboCount_ = 0;
  std::unordered_set<const Ball*> controlSet_;
  bool endOfShotRunning_ = false;  // the end of the shot in progress runs
  bool searchAgain_ = false;       // asked for again since its last search of the field
  double settleUntil_ = 0.0;       // game time its next search may start
  int effectsRunning_ = 0;         // destruction routines running (see effectsRunning)
  Ref<AudioSource> audio_;
  BallDestroySubscription destroySub_;
  TweenId swapTween_;           // the move of the former next bubble into the catapult
  bool thirdPlaceShown_ = false;
};

}  // namespace pv
