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

void GridCell::Busy(Ball* ball) {
  if (ball) {
    if (thisName == "boxCatapult")
      if (auto* controller = GridControllerLink::current()) controller->setLaunchingBall(*ball);
    if (!ball->NotSorting) {
      ball->SetOrderPrefabs();
      ball->square = this;
      ball->SetupCollider();
      if (ball->object().compareTag("centerball"))
        if (auto* sprite = ball->object().getComponent<SpriteRenderer>()) sprite->sortingOrder = 100;
    }
  }
  busy = ball;
}

void GridCell::EnableMeshesAround() {
  GridBuilder* grid = GridBuilder::Instance.get();
  if (!grid) return;
  for (GridCell* sq : grid->GetSquaresAround(this, 1))
    if (BoxCollider2D* box = sq->boxCollider.get()) box->setEnabled(true);
}

void GridCell::takeTouchingBall(const Collision& c) {
  if (busy || !c.other) return;
  if (c.other->name().find("ball") == std::string::npos) return;
  if (Ball* b = c.other->getComponentInParent<Ball>()) Busy(b);
}

}  // namespace pv
