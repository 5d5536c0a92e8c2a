// Preparing a bubble that the grid builder has just made, and the edge-cell collider.
#include "bubbles/ball.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/components/rigidbody.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

namespace {
constexpr int kLayerNewBall = 17;
constexpr Vec2 kGridBallBox{0.65f, 0.65f};

void setBallBox(BoxCollider2D& box, Vec2 offset, Vec2 size) {
  // Each setter reshapes the live collider; skip the ones that change nothing (a level builds 770).
  if (!(box.offset == offset)) box.setOffset(offset);
  if (!(box.size == size)) box.setSize(size);
}
}  // namespace

void Ball::setupBall(bool newball, int /*row*/, const ItemKind* kind) {
  SceneObject& o = object();
  if (newball) {
    o.setLayer(kLayerNewBall);
    setEnabled(true);
    if (Camera* cam = Camera::main(o.scene())) o.setParent(&cam->object());
    Rigidbody2D* body = o.getComponent<Rigidbody2D>();
    if (!body) body = &o.addComponent<Rigidbody2D>();
    body->setGravityScale(0.f);
    rb = body;
    if (auto* circle = o.getComponent<CircleCollider2D>()) circle->setEnabled(false);
  } else {
    setEnabled(false);
    isTarget = kind && kind->itemType == ItemTypes::Cub;
    if (auto* box = o.getComponent<BoxCollider2D>()) setBallBox(*box, {0.f, 0.f}, kGridBallBox);
  }
}

void Ball::setupCollider() {
  GridCell* sq = square.get();
  BoxCollider2D* box = object().getComponent<BoxCollider2D>();
  if (!sq || !box) return;
  if (sq->col >= GridBuilder::columns - 1 && sq->offset == 0.f)
    setBallBox(*box, {0.2f, 0.f}, {1.f, box->size.y});
  else if (sq->col == 0 && sq->offset > 0.f)
    setBallBox(*box, {-0.2f, 0.f}, {1.f, box->size.y});
}

}  // namespace pv
