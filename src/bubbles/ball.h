// `Ball`: the component on every bubble of a level: the bubbles fixed in the grid, the bubbles
// waiting in the queue slots and the bubble in flight.
//
// The component is deliberately thin: it holds the bubble's state and the small operations that
// other code calls on one bubble. The algorithms that act on bubbles (set-up, flight, attachment,
// matching, powerups) live in files of their own beside this one and work on these fields.
//
// Ownership: the scene owns the bubble's object. Everything a bubble refers to that can disappear
// (its cell, the bubble the aim ended on, its physics body) is held by handle and tests as none once
// gone. Positions are world units; times are game seconds. Main thread only.
#pragma once
#include <functional>
#include <optional>

#include "bubbles/item_kind.h"
#include "engine/core/vec2.h"
#include "engine/object/component.h"

namespace pv {

class Square;
class Rigidbody2D;
class Collider2D;
class Routine;

class Ball : public Component {
 public:
  // ---- What the bubble is ----

  /// The kind (colour, type, powerup), or nullptr before the grid builder has given one. The kind is
  /// a copy, so it stays valid when the item table is reloaded.
  const ItemKind* itemKind() const { return kind_ ? &*kind_ : nullptr; }
  /// Gives the bubble a kind and the picture of that kind.
  void itemKind(const ItemKind& kind);
  /// The powerup the bubble carries (NONE for most bubbles).
  Powerups PowerUp() const { return powerUp_; }
  void PowerUp(Powerups p) { powerUp_ = p; }
  /// Destruction or hiding of the bubble has begun.
  bool Destroyed() const { return destroyed; }

  // ---- Flight and attachment state (filled in by the flight, attachment and matching code) ----

  Vec2 speed{250.f, 250.f};  // at launch: the unit launch direction
  Vec2 target;               // point flown towards; (0, 0) when not flying
  Vec2 worldPos;             // release point of the finger
  bool setTarget = false;    // in flight
  float startTime = 0.f;     // game clock at launch
  Ref<Square> square;        // the grid cell the bubble occupies (set by the cell)
  bool findMesh = false;     // stopped, still looking for a free cell
  Vec2 dropTarget;           // position at launch, later at attachment
  bool newBall = false;      // arrived in the catapult slot; cleared when it has attached
  float mTouchOffsetX = 0.f, mTouchOffsetY = 0.f;
  float xOffset = 0.f, yOffset = 0.f;
  bool stopedBall = false;   // a free cell was chosen; the next physics step snaps onto it
  bool NotSorting = false;   // the cell leaves the drawing order alone (queue bubbles)
  bool isTarget = false;     // counts for the level goal (a pet)
  float bottomBorder = 0.f, topBorder = 0.f, leftBorder = 0.f, rightBorder = 0.f, gameOverBorder = 0.f;
  bool gameOver = false, isPaused = false, dropedDown = false;
  Vec2 meshPos{-1000.f, -1000.f};  // position of the chosen free cell
  bool touchedSide = false;
  bool launched = false;
  bool animStarted = false;
  Ref<Ball> targetBall;      // the bubble the aim trace ends on
  Ref<Rigidbody2D> rb;       // only while a queue or flying bubble
  Vec2 startPos;
  bool touchBegin = false;
  bool touchTheBorder = false;
  int num = 0;               // aim ray followed: 0 normally, 1 and 2 for the triple powerup's extras
  bool destroyed = false;

  // ---- Operations the grid calls ----

  /// Prepares a bubble just made by the grid builder: a queue bubble (`newball`) gets layer 17, a
  /// body without gravity and its circle collider off, and is parented to the main camera; a grid
  /// bubble is switched off (no per-frame work) and gets its 0.65 box. See ball_setup.cpp.
  void SetupBall(bool newball, int row, const ItemKind* kind);
  /// Widens the box of a bubble in an edge cell so that no gap is left towards the wall. Called by
  /// the cell when the bubble is put into it.
  void SetupCollider();
  /// Re-orders the drawing layers of the bubble's overlays. The overlays come with the powerup and
  /// special-bubble work; until then a bubble has none and there is nothing to order.
  void SetOrderPrefabs();
  /// Attaches the overlay of the kind (shell, light, cloud, powerup). Completed by the powerup and
  /// special-bubble work; the grid builder already calls it where the overlay belongs.
  void AddPrefab();
  /// Links this bubble with its touching neighbours. Completed by the matching work; the grid
  /// builder and the level controller already call it through connectNearBallsGlobal.
  void connectNearBalls();

  // ---- Flight and attachment (bubbles/flight/) ----

  /// Runs once the bubble sits in its cell, in place of colour matching until that is written; the
  /// default hands the shot back to the level controller (SeekAndDestroyAloneBall). Tests may swap it.
  inline static std::function<void(Ball&)> afterAttachHook;

  /// Launches the bubble towards `worldPos` (aims at `targetBall_` for a straight trace). A normal
  /// shot spends a move (`loseMove`). Main thread, while the bubble's object is active.
  void StartBall(Vec2 worldPos, Ball* targetBall_, bool touchTheBorder_, bool loseMove);
  /// Ends the flight; with `pulltoMesh` the bubble looks for the nearest free cell and snaps in.
  void StopBall(bool pulltoMesh, SceneObject* otherBall);
  /// Examines one candidate cell collider; returns the best cell found so far.
  Square* SetMesh(Collider2D* obj, Square* busyMesh);
  /// What happens once the bubble sits in its cell.
  void AfterStopBall();
  /// The side-wall reflection steps.
  void SwitchVelocity();
  void CanceltouchedSide() { touchedSide = false; }
  void triggerEnter();
  /// Called by the level controller for every bubble of the container: a bubble overlapping a
  /// collider on layer 14 or 17 is destroyed.
  void CheckBallCrossedBorder();
  /// After a win: sends a bubble left in a queue slot up and off the screen, then removes it.
  void PushBallAFterWin();

 protected:
  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onTriggerBegin(const Collision& c) override;
  void onContactBegin(const Collision& c) override;

 private:
  void releaseTest();
  void heightChecks();
  void handleContact(SceneObject& other);
  Routine pullToMesh(std::function<void()> callback);
  Routine cancelTouchedSideLater();
  Routine DetectSquare(Vec2 dir);
  void releaseCellsPassedThrough();
  Routine destroyAfterPush();

  std::optional<ItemKind> kind_;
  Powerups powerUp_ = Powerups::NONE;
};

}  // namespace pv
