// `GridCell`: one cell of the bubble grid, and also the three queue slots of the shooting area
// ("boxCatapult", "boxSecond", "boxFirst"), which are recognised by their object names.
//
// A cell knows its row and column, whether its row is shifted (`offset`), and the bubble that
// occupies it. The bubble is held by handle: once it is destroyed the cell reads as empty. The queue
// behaviour of the three slots belongs to the level controller; this component only carries their
// fields. Main thread only.
#pragma once
#include <string>

#include "bubbles/ball.h"
#include "engine/object/component.h"

namespace pv {

class BoxCollider2D;

class GridCell : public Component {
 public:
  // ---- Grid cell ----
  /// 0 for even rows, `GridBuilder::offsetStep` for odd rows: the row's parity wherever one is needed.
  float offset = 0.f;
  int row = 0, col = 0;
  /// The cell's trigger that catches a flying bubble; looked up when the cell wakes (none for the
  /// queue slots, which have no collider).
  Ref<BoxCollider2D> boxCollider;
  /// The object's name, remembered on wake; the queue slots are recognised by it.
  std::string thisName;
  /// The bubble occupying the cell; tests as none once that bubble is destroyed. Write it through
  /// `setBall` unless the setter's side effects are unwanted.
  Ref<Ball> busy;

  // ---- Queue-slot fields (their behaviour belongs to the level controller) ----
  ObjectHandle aim_boost_effect;  // shown on the catapult slot while the aim boost is active
  ObjectHandle boxFirst;          // "boxSecond" pulls from this slot while the extra-switch boost is on
  ObjectHandle boxSecond;         // "boxCatapult" pulls from this slot
  bool enabledWheel = false;
  /// True while a swap animation runs; no slot changes meanwhile.
  inline static bool waitForAnim = false;

  /// The bubble in the cell, or nullptr (also once that bubble has been destroyed).
  Ball* ball() const { return busy.get(); }
  /// Puts a bubble into the cell (or empties it with nullptr). A bubble put into "boxCatapult"
  /// becomes the level controller's launching bubble. Unless the bubble is marked `notSorting`, it
  /// re-orders its overlays, records this cell as its own and sets up its edge collider; a
  /// "centerball" bubble is then drawn at sorting order 100.
  void setBall(Ball* ball);

  /// Switches on the colliders of this cell and its neighbours (the grid builder's
  /// `cellsAround` with radius 1). Does nothing when no grid builder is running.
  void enableCellsAround();

 protected:
  void onWake() override;
  // A flying bubble still touching an empty cell takes the cell.
  void onTriggerStay(const Collision& c) override { takeTouchingBall(c); }
  void onContactStay(const Collision& c) override { takeTouchingBall(c); }

 private:
  void takeTouchingBall(const Collision& c);
};

}  // namespace pv
