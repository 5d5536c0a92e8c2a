/*
 * Recolours bubbles by swapping their item kind: a colour is stored first, then looked up in the
 * item table, and the kind found is handed to the bubble. The queue reaches this through one
 * shared hook, which finds or adds the component of the bubble it is given.
 */
#include "bubbles/powerups/color_manager.h"

#include "bubbles/ball.h"
#include "bubbles/grid/bubble_texture.h"
#include "bubbles/grid/grid_builder.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "level/level_record.h"
#include "play/queue_bubble_moves.h"

namespace pv {

ColorManager& ColorManager::of(Ball& ball) {
  if (auto* cm = ball.object().getComponent<ColorManager>()) return *cm;
  return ball.object().addComponent<ColorManager>();
}

Ball* ColorManager::ball() const { return object().getComponent<Ball>(); }

void ColorManager::onWake() {
  // The queue's recolouring is this component's work once bubbles carry it; the function finds the
  // component of whichever bubble it is given, so one installation serves every level.
  QueueBubbleMoves& moves = queueBubbleMoves();
  // A setter that is already installed stays. The lambda captures nothing, so it does not depend
  // on the component that installed it.
  if (!moves.setColor.installed())
    moves.setColor.set([](Ball& b, ItemColor c) {
      // `of` needs a live bubble, so a dead one is skipped first.
      if (b.alive()) ColorManager::of(b).setColor(c);
    });
}

void ColorManager::onStart() { THIS = this; }

void ColorManager::setColor(ItemColor c) {
  log::info("Replace color {}", colorName(c));
  // Stored before the bubble is looked up, so the colour is kept even if the object has no `Ball`
  // or the table has no match.
  ballType = c;
  color = int(c);
  Ball* b = ball();
  if (!b) return;
  if (const ItemKind* kind = LevelRecord::itemKinds().firstWith(c, ItemTypes::Simple))
    b->itemKind(*kind);
  else
    log::warn("bubble: the item table has no Simple kind of colour {}; the bubble keeps its kind", colorName(c));
}

void ColorManager::setColor(int c) {
  ballType = ItemColor(c);
  color = c;
  Ball* b = ball();
  const ItemKind* kind = b ? b->itemKind() : nullptr;
  if (!kind) return;
  if (auto* sprite = object().getComponent<SpriteRenderer>()) sprite->sprite = bubbleTextureFor(*kind);
}

void ColorManager::changeRandomColor() {
  Ball* b = ball();
  GridBuilder* grid = GridBuilder::Instance.get();
  if (!b || !grid) return;
  b->destroyPrefabs();
  const ItemColor c = grid->getRandomColor();
  ballType = c;
  color = int(c);
  if (const ItemKind* kind = grid->getItemKindByColor(c))
    b->itemKind(*kind);
  else
    log::warn("bubble: the item table has no Simple kind of colour {}; the bubble keeps its kind", colorName(c));
}

}  // namespace pv
