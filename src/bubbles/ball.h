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
#include <unordered_set>
#include <vector>

#include "bubbles/boost_flags.h"
#include "bubbles/flight/anim_table.h"
#include "bubbles/flight/shot_report.h"
#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/object/component.h"
#include "engine/render/texture.h"
#include "engine/scene/object_template.h"
#include "level/item_kind.h"

namespace pv {

class GridCell;
class Collider2D;
class LevelController;
class Rigidbody2D;
class Collider2D;
class Routine;

class Ball : public Component {
 public:
  // ---- What the bubble is ----

  /// The kind (colour, type, powerup), or nullptr before the grid builder has given one. The kind is
  /// a copy, so it stays valid when the item table is reloaded.
  const ItemKind* itemKind() const { return kind_ ? &*kind_ : nullptr; }
  /// Changes the bubble's kind: the old kind's destroy effect plays (not at the first kind), the
  /// picture, tag and overlays follow the new kind, a pet starts its idle routine, and the bubble
  /// counts as not destroyed again. See ball.cpp.
  void itemKind(const ItemKind& kind);
  /// The powerup the bubble carries (NONE for most bubbles).
  Powerups powerUp() const { return powerUp_; }
  /// Gives the bubble a powerup: stores it and takes the first Extra kind carrying it (the kind
  /// stays when there is none, e.g. for NONE), then attaches the kind's overlay.
  void powerUp(Powerups p);
  /// Destruction or hiding of the bubble has begun.
  bool isDestroyed() const { return destroyed; }
  /// true: box collider off, sprite off, overlays destroyed. false: box collider on, and the sprite
  /// on when the bubble has overlays that do not replace it. Either way `destroyed` takes the value.
  void setDestroyed(bool v);

  // ---- Flight and attachment state (filled in by the flight, attachment and matching code) ----

  Vec2 speed{250.f, 250.f};  // at launch: the unit launch direction
  Vec2 target;               // point flown towards; (0, 0) when not flying
  Vec2 worldPos;             // release point of the finger
  bool setTarget = false;    // in flight
  float startTime = 0.f;     // game clock at launch
  Ref<GridCell> square;        // the grid cell the bubble occupies (set by the cell)
  bool findingCell = false;     // stopped, still looking for a free cell
  Vec2 dropTarget;           // position at launch, later at attachment
  bool newBall = false;      // arrived in the catapult slot; cleared when it has attached
  float mTouchOffsetX = 0.f, mTouchOffsetY = 0.f;
  float xOffset = 0.f, yOffset = 0.f;
  bool stoppedBall = false;   // a free cell was chosen; the next physics step snaps onto it
  bool notSorting = false;   // the cell leaves the drawing order alone (queue bubbles)
  bool isTarget = false;     // counts for the level goal (a pet)
  float bottomBorder = 0.f, topBorder = 0.f, leftBorder = 0.f, rightBorder = 0.f, gameOverBorder = 0.f;
  bool gameOver = false, isPaused = false, droppedDown = false;
  Vec2 chosenCellPos{-1000.f, -1000.f};  // position of the chosen free cell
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

  // ---- Matching, falling and popping state (bubbles/match/) ----

  std::vector<Ref<Ball>> nearBalls;  // touching bubbles, rebuilt by connectNearBalls; at most 8
  int nearBallCount = 0;            // size of nearBalls after the last rebuild
  bool colorBoost = false;           // matches every colour (colour-boost bubble)
  bool destroyStarted = false;       // destroy has run its final path once
  bool disableBasicExplosion = false;  // no pop effect when destroyed
  bool falling = false;              // falling out of the grid
  int scoreCombo = 1;                // score multiplier set by the group destruction (k + 1)
  std::vector<ObjectHandle> prefabList;  // overlay objects (shell, light, cloud, powerup)
  bool executed = false;             // the powerup has gone off (it does so once)
  ObjectTemplate leaf;               // the vine leaf of the grow powerup; empty: the game's own
  ObjectTemplate waterEffect;        // the wave of the water powerup; empty: the game's own
  std::vector<Texture> boosts;       // boosted bubbles' pictures, [0] colour boost; empty: the game's own

  // ---- Operations the grid calls ----

  /// Prepares a bubble just made by the grid builder: a queue bubble (`newball`) gets layer 17, a
  /// body without gravity and its circle collider off, and is parented to the main camera; a grid
  /// bubble is switched off (no per-frame work) and gets its 0.65 box. See ball_setup.cpp.
  void setupBall(bool newball, int row, const ItemKind* kind);
  /// Widens the box of a bubble in an edge cell so that no gap is left towards the wall. Called by
  /// the cell when the bubble is put into it.
  void setupCollider();
  /// Draws every overlay (and every sprite under it) 20 sorting steps in front of the bubble's own
  /// sprite — behind it for a kind whose overlay goes `Behind`. Called by the cell when the bubble
  /// is put into it (unless `notSorting`).
  void setOrderPrefabs();
  /// Attaches the overlay of the kind (shell, light, cloud, powerup badge) unless one of that name
  /// is already there: a child of the bubble at its centre, scale 1, listed in `prefabList`.
  /// `Replace` switches the bubble's own sprite off; `Apply` / `Behind` draw the overlay 20 sorting
  /// steps in front of / behind it.
  void addPrefab();
  /// True when a live overlay object named `prefabName` is in `prefabList`.
  bool isPrefabExist(const std::string& prefabName) const;
  /// Plays the current kind's `onDestroyEffect` at the bubble (nothing without a kind or effect).
  void setOnDestroyEffectPrefab();
  /// Rebuilds `nearBalls`: the bubbles on the layer "Ball" within 0.5 (itself excluded), at most 8.
  /// Called for every fixed bubble by the controller's connectNearBallsGlobal.
  void connectNearBalls();

  // ---- Matching, falling and popping (bubbles/match/) ----

  using Action = std::function<void()>;
  /// Finds and destroys this bubble's colour group, then starts the controller's search for loose
  /// bubbles (also when nothing popped).
  void destroyMatchColors();
  /// The group test; `callback` runs when nothing pops, or after the group has been destroyed.
  void checkNearestColor(Action callback);
  /// Bubbles tagged "Ball" (as objects) whose bubble matches `color` for this bubble.
  std::vector<SceneObject*> findBallsByColor(ItemColor color);
  /// True when `ball` matches `color`: any bubble for a colour-boost bubble, else equal colours.
  bool matchesColor(const Ball& ball, ItemColor color) const;
  /// One step of the flood from this bubble: same-coloured Simple/Cub bubbles within 1.0 that are not
  /// yet in `b` join it, and the flood goes on from each at once.
  void checkNextNearestColor(std::vector<Ref<Ball>>& b);
  /// Does the bubble hang from the top? `b` collects the bubbles visited; the controller's
  /// `controlArray` remembers bubbles proven to hang.
  bool checkNearestBall(std::vector<Ref<Ball>>& b);
  static bool findInArray(const std::vector<Ref<Ball>>& b, const Ball* destObj);
  static std::vector<Ref<Ball>>& addFrom(const std::vector<Ref<Ball>>& b, std::vector<Ref<Ball>>& b2);
  /// Lets the bubble fall out of the grid under gravity (once).
  void startFall();
  /// A rescued pet: counts once for the level goal and flies to "Target_Icon" (0.72 s), then its
  /// object is removed. A second call does nothing.
  void flyToTarget();
  /// Destroys the bubble: unbreakable and breakable bubbles may survive, a pet flies to the goal,
  /// anything else pops, scores and raises BallEvents::destroyed. Runs at most once per bubble; a
  /// repeated call does nothing and does not run `callback`.
  void destroy(bool destroyAnyway, const std::vector<Powerups>* disablePower, Action callback);
  /// The pop effect ("Particles/BubbleExplosion") at the bubble.
  void explEffect();
  /// Adds `value` to the level score and, when the settings show scores, pops up the number.
  void popupScore(int value, Vec2 pos);
  /// The colour of this bubble's score text.
  Color getScoreColor() const;
  /// Hides the bubble's sprite and every sprite under it.
  void hideBallAndPrefabs();
  /// Destroys the overlay objects (the list keeps its entries).
  void destroyPrefabs();


  // ---- Powerups and special neighbours (bubbles/powerups/) ----

  /// Fires the bubble's powerup once; `callback` runs when its effect has finished (at once for a
  /// bubble without one).
  void executePowerup(Action callback);
  /// After attachment: the shot bubble's powerup, then those of touching powerup bubbles; `callback`
  /// runs once per triggered neighbour (once when there is none).
  void executePowerupsAround(Action callback);
  /// After attachment of a Simple bubble: breakable neighbours within 1.0 open.
  void checkNearBreakable();
  /// A breakable bubble turns into the kind it hides (or is destroyed when it hides nothing).
  void openBreakableBall();
  /// Triggers the "light" and "cloud" neighbours of this bubble; `activatedByBall` is the bubble that
  /// set them off.
  void findLight(SceneObject& activatedByBall);
  /// Makes the launcher bubble a boosted bubble; for ColorBallBoost the rainbow bubble that matches
  /// every colour (`colorBoost`). Other boost types change nothing more.
  void setBoost(BoostType boostType);

  // ---- Flight and attachment (bubbles/flight/) ----


  /// Launches the bubble towards `worldPos` (aims at `targetBall_` for a straight trace). A normal
  /// shot spends a move (`loseMove`). Main thread, while the bubble's object is active.
  void startBall(Vec2 worldPos, Ball* targetBall_, bool touchTheBorder_, bool loseMove);
  /// Ends the flight; with `snapToCell` the bubble looks for the nearest free cell and snaps in.
  void stopBall(bool snapToCell, SceneObject* otherBall);
  /// Examines one candidate cell collider; returns the best cell found so far.
  GridCell* chooseCell(Collider2D* obj, GridCell* busyCell);
  /// What happens once the bubble sits in its cell: its colour group, the powerups around it, the
  /// shells beside it.
  void afterStopBall();
  /// The side-wall reflection steps.
  void switchVelocity();
  void cancelTouchedSide() { touchedSide = false; }
  void triggerEnter();
  /// Called by the level controller for every bubble of the container: a bubble overlapping a
  /// collider on layer 14 or 17 is destroyed.
  void checkBallCrossedBorder();
  /// After a win: sends a bubble left in a queue slot up and off the screen, then removes it. Plays
  /// `bubble_cannon` (at most once a frame, however many bubbles are pushed in it).
  void pushBallAfterWin();

  // ---- Wobble (bubbles/flight/ball_wobble.cpp) ----

  /// Sets the bubbles touching this one (layer "Ball", within 0.5) wobbling away from `newBallPos`
  /// (world), each spreading it on to its own neighbours, until `table` holds 50 bubbles; then this
  /// bubble too, if it was not reached. `table` must outlive the call only (it is read and filled
  /// before any wait).
  void playHitWobble(Vec2 newBallPos, AnimTable& table);
  /// Unless this bubble is already wobbling: starts its wobble away from `newBallPos` with the extra
  /// push `force`, and spreads it (`playHitWobble`). A bubble tagged "centerball" is recorded but never
  /// moves. Nothing happens while the object is inactive.
  void startHitWobble(Vec2 newBallPos, float force, AnimTable& table);

 private:
  // The wobble of this one bubble: out along the push and back to where it sat, in its container's
  // frame; ends early, leaving the bubble where it is, once it is destroyed or falls.
  Routine wobbleRoutine(Vec2 from, float force, AnimTable& table);
  // A pet's idle: every 10 to 29 s it plays the bubble animation "animal_idle", until the bubble is
  // destroyed or is no pet any more.
  Routine petIdle();
  uint32_t petIdle_ = 0;  // the running petIdle routine's id, 0 when none was started

 protected:
  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onTriggerBegin(const Collision& c) override;
  void onContactBegin(const Collision& c) override;
  void onDestroy() override;

 private:
  void releaseTest();
  /// Hands the shot's report on (once), with the cell the bubble settled in or none.
  void reportShot(const GridCell* landed);
  /// Whether the attachment's search at `radius` looks at cell collider `c`.
  bool countsForSearch(const Collider2D& c, float radius) const;
  void heightChecks();
  void handleContact(SceneObject& other);
  Routine pullToCell(std::function<void()> callback);
  /// Puts a bubble that a physics step carried into `other` back where their boxes first touched.
  void rewindToTouch(const SceneObject& other);
  /// Puts a bubble that a physics step carried past the side wall's line back onto it, on the line
  /// of its launch (the flight's first turn only).
  void rewindToWall(float lineX);
  Routine cancelTouchedSideLater();
  Routine detectCell(Vec2 dir);
  void releaseCellsPassedThrough();
  Routine destroyAfterPush();

  bool hangsFromTop(std::vector<Ref<Ball>>& b, std::unordered_set<const Ball*>& inB, LevelController* ms,
                    std::optional<float> topY);

  std::optional<ItemKind> kind_;
  std::optional<ShotReport> shotReport_;  // a shot that spent a move, until it has settled or gone
  Ref<GridCell> topCell_;  // the cell the aim line chose at the top wall, kept for the attachment
  int wallTurns_ = 0;    // side-wall turns of the flight in progress
  std::vector<Ref<GridCell>> besideCells_;  // the cells beside the bubble a shot stopped at
  bool flyingToTarget_ = false;
  Powerups powerUp_ = Powerups::NONE;
};

}  // namespace pv
