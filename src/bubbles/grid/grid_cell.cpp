/*
 * Keeps a cell and its bubble in step: touch callbacks end in setBall, which updates the bubble
 * first and the cell's `busy` last.
 */
#include "bubbles/grid/grid_cell.h"

#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_links.h"
#include "engine/components/collider.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"

namespace pv {

void GridCell::onWake() {
  boxCollider = object().getComponent<BoxCollider2D>();
  thisName = object().name();
}

void GridCell::setBall(Ball* ball) {
  if (ball) {
    if (thisName == "boxCatapult")
      if (auto* controller = GridControllerLink::current()) controller->setLaunchingBall(*ball);
    // A `notSorting` bubble still occupies the cell below, but its own `square` is not changed
    // here.
    if (!ball->notSorting) {
      ball->setOrderPrefabs();
      ball->square = this;
      ball->setupCollider();
      if (ball->object().compareTag("centerball"))
        if (auto* sprite = ball->object().getComponent<SpriteRenderer>()) sprite->sortingOrder = 100;
    }
  }
  // Also reached with nullptr, which empties the cell without touching the former bubble's
  // `square`.
  busy = ball;
}

void GridCell::enableCellsAround() {
  GridBuilder* grid = GridBuilder::Instance.get();
  if (!grid) return;
  for (GridCell* sq : grid->cellsAround(this, 1))
    if (BoxCollider2D* box = sq->boxCollider.get()) box->setEnabled(true);
}

void GridCell::takeTouchingBall(const Collision& c) {
  // Stay callbacks repeat, so an occupied cell keeps its first bubble.
  if (busy || !c.other) return;
  // Case-sensitive substring match: "ball12" passes, "Ball12" does not.
  if (c.other->name().find("ball") == std::string::npos) return;
  if (Ball* b = c.other->getComponentInParent<Ball>()) setBall(b);
}

}  // namespace pv
