// The shooting queue: the three queue slots ("boxCatapult", "boxSecond", "boxFirst"), the swap of
// the two front bubbles, the live palette and the recolouring of the catapult bubble.
//
// Each slot runs once a frame (from the controller's frame hook) and does nothing while a swap
// animation runs (`GridCell::waitForAnim`). The number of bubbles waiting never exceeds the moves
// left: with one move left only the catapult bubble is shown, with two the next one too, and the
// third place is used only with three or more. During the win sequence the slots keep filling while
// moves remain, so that every remaining move can be fired off as a bonus shot.
#include <algorithm>
#include <iterator>

#include "bubbles/boost_flags.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/anim/tween_manager.h"
#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "level/level_record.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"
#include "play/queue_bubble_moves.h"
#include "sound/sound_bank.h"

namespace pv {

namespace {
constexpr float kSwapSeconds = 0.3f;
constexpr float kSecondLetGo = 0.9f;  // a bubble this far from "boxSecond" has left it
constexpr float kFirstLetGo = 2.f;
constexpr int kCatapultOrderRaise = 10;
constexpr int kSecondOrder = 1;
constexpr int kFirstOrder = 2;

SpriteRenderer* queueSpriteOf(Ball& b) { return b.object().getComponent<SpriteRenderer>(); }

void queueHideAimBoost(GridCell& catapult) {
  if (SceneObject* glow = catapult.aim_boost_effect.get()) glow->setActive(false);
}

float queueDistance(const Ball& b, const GridCell& slot) {
  return Vec2::distance(b.object().position(), slot.object().position());
}
}  // namespace

GridCell* LevelController::slotOf(ObjectHandle h) const {
  SceneObject* o = h.get();
  return o ? o->getComponent<GridCell>() : nullptr;
}

Ball* LevelController::catapultBubble() const {
  GridCell* s = slotOf(boxCatapult);
  return s ? s->ball() : nullptr;
}
Ball* LevelController::secondBubble() const {
  GridCell* s = slotOf(boxSecond);
  return s ? s->ball() : nullptr;
}
Ball* LevelController::firstBubble() const {
  GridCell* s = slotOf(boxFirst);
  return s ? s->ball() : nullptr;
}

Ball* LevelController::createFirstBall(Vec2 pos) {
  GridBuilder* grid = gridBuilder.get();
  if (!grid) grid = pv::GridBuilder::Instance.get();
  if (!grid) {
    log::warn("queue: no grid builder to make a bubble with");
    return nullptr;
  }
  return &grid->createBall(pos, ItemColor::random, true, 1, nullptr);
}

void LevelController::connectNearBallsGlobal() { pv::connectNearBallsGlobal(scene()); }

// ---- The queue slots ----

void LevelController::runQueueSlots() {
  if (GridCell::waitForAnim) return;
  // Each slot looks at the others as they are at its own turn, so the order matters only within
  // a frame: the catapult pulls first, then the slots behind it refill.
  if (GridCell* s = slotOf(boxCatapult)) runCatapultSlot(*s);
  if (GridCell* s = slotOf(boxSecond)) runSecondSlot(*s);
  if (GridCell* s = slotOf(boxFirst)) runFirstSlot(*s);
}

void LevelController::runCatapultSlot(GridCell& slot) {
  if (Ball* b = slot.ball()) {
    // 4. A launched bubble has left the catapult.
    if (b->setTarget) slot.setBall(nullptr);
    return;
  }
  // 1. Pull the next bubble in.
  GridCell* second = slotOf(slot.boxSecond ? slot.boxSecond : boxSecond);
  Ball* next = second ? second->ball() : nullptr;
  if (!next || LevelStateMachine::currentStatus() != LevelState::Playing) return;
  queueBubbleMoves().bounceToCatapult(*next, slot.object().position());
  launchingBall = next;
  if (SpriteRenderer* sprite = queueSpriteOf(*next)) sprite->sortingOrder += kCatapultOrderRaise;
  slot.setBall(next);
  queueHideAimBoost(slot);
  second->setBall(nullptr);
  refreshPaletteAndCatapult();
}

void LevelController::runSecondSlot(GridCell& slot) {
  if (Ball* b = slot.ball()) {
    // 4.
    if (queueDistance(*b, slot) > kSecondLetGo) slot.setBall(nullptr);
    return;
  }
  // 2.1 With the extra switch, the third bubble moves up.
  if (BoostFlags::ExtraSwitchBallsBoost) {
    GridCell* first = slotOf(slot.boxFirst ? slot.boxFirst : boxFirst);
    if (Ball* third = first ? first->ball() : nullptr) {
      queueBubbleMoves().bounceTo(*third, slot.object().position());
      slot.setBall(third);
      first->setBall(nullptr);
      if (SpriteRenderer* sprite = queueSpriteOf(*third)) sprite->sortingOrder = kSecondOrder;
      return;
    }
  }
  // 2.2 A new bubble, as long as the moves left cover it.
  const LevelState state = LevelStateMachine::currentStatus();
  const float moves = LevelRecord::limitAmount();
  bool make = (state == LevelState::Playing && moves > 1) ||
              ((state == LevelState::WinProcess || state == LevelState::PrePlayBanner) && moves > 0);
  // With exactly one move left and nothing on the catapult (a single move bought after the last
  // shot), that move would otherwise never get a bubble, and the out-of-moves test waits for the
  // count to reach 0: the level would hang.
  if (!make && state == LevelState::Playing && moves > 0 && !catapultBubble()) make = true;
  if (!make) return;
  if (Ball* b = createFirstBall(slot.object().position())) {
    b->notSorting = true;
    slot.setBall(b);
  }
}

void LevelController::runFirstSlot(GridCell& slot) {
  if (Ball* b = slot.ball()) {
    // 4.
    if (queueDistance(*b, slot) > kFirstLetGo) slot.setBall(nullptr);
    return;
  }
  // 3. The third place, only with the extra switch.
  if (!BoostFlags::ExtraSwitchBallsBoost) return;
  if (!thirdPlaceShown_) {
    thirdPlaceShown_ = true;
    if (SceneObject* marker = slot.object().child(0)) marker->setActive(true);
  }
  const LevelState state = LevelStateMachine::currentStatus();
  const float moves = LevelRecord::limitAmount();
  if (!((state == LevelState::Playing && moves > 2) || (state == LevelState::WinProcess && moves > 0))) return;
  if (Ball* b = createFirstBall(slot.object().position())) {
    b->notSorting = true;
    if (SpriteRenderer* sprite = queueSpriteOf(*b)) sprite->sortingOrder = kFirstOrder;
    slot.setBall(b);
  }
}

// ---- The swap ----

void LevelController::swapQueueBubbles() {
  GridCell* catapult = slotOf(boxCatapult);
  GridCell* second = slotOf(boxSecond);
  Ball* front = catapult ? catapult->ball() : nullptr;
  Ball* next = second ? second->ball() : nullptr;
  // 1. Nothing to swap, a swap already moving, or a powerup bubble on the catapult.
  if (!front || !next || GridCell::waitForAnim) return;
  if (front->powerUp() != Powerups::NONE) return;

  // 2.
  queueHideAimBoost(*catapult);
  if (SoundBank* bank = SoundBank::Instance.get(); bank && !bank->swish.empty()) bank->playSound(bank->swish[0]);
  GridCell::waitForAnim = true;

  // 3.
  SpriteRenderer* frontSprite = queueSpriteOf(*front);
  SpriteRenderer* nextSprite = queueSpriteOf(*next);
  if (frontSprite && nextSprite) std::swap(frontSprite->sortingOrder, nextSprite->sortingOrder);
  front->newBall = false;

  // 4. The former next bubble's arrival ends the swap.
  TweenManager& tweens = scene().engine().tweens();
  Ref<Ball> arriving(next);
  swapTween_ = tweens.moveTo(next->object(), catapult->object().position(), kSwapSeconds)
                   .ease(Ease::Linear)
                   .onComplete([arriving] {
                     if (Ball* b = arriving.get()) queueBubbleMoves().newBall(*b);
                   });
  tweens.moveTo(front->object(), second->object().position(), kSwapSeconds).ease(Ease::Linear);

  // 5.
  second->setBall(front);
  catapult->setBall(next);
}

void LevelController::setPower(Powerups powerup) {
  if (Ball* b = catapultBubble())
    b->powerUp(powerup);
  else
    log::warn("queue: no bubble on the catapult to take the powerup {}", powerupName(powerup));
}

// ---- The live palette ----

void LevelController::rebuildPalette() {
  colorsDict.clear();
  const int newBallLayer = scene().engine().physicsLayers().byName("NewBall");
  for (SceneObject* o : scene().findAllWithTag("Ball")) {
    Ball* b = o->getComponent<Ball>();
    const ItemKind* kind = b ? b->itemKind() : nullptr;
    if (!kind) continue;
    if (kind->itemType != ItemTypes::Simple && kind->itemType != ItemTypes::Cub) continue;
    if (kind->color == ItemColor::Unbreakable || b->isDestroyed()) continue;
    if (newBallLayer >= 0 && o->layer() == newBallLayer) continue;
    bool known = std::any_of(colorsDict.begin(), colorsDict.end(), [&](const auto& e) { return e.second == kind->color; });
    if (!known) colorsDict[int(colorsDict.size())] = kind->color;
  }
}

void LevelController::refreshPaletteAndCatapult() {
  rebuildPalette();
  Ball* b = catapultBubble();
  const ItemKind* kind = b ? b->itemKind() : nullptr;
  if (!kind || colorsDict.empty()) return;
  for (const auto& e : colorsDict)
    if (e.second == kind->color) return;
  auto it = colorsDict.begin();
  std::advance(it, rng().range(0, int(colorsDict.size())));
  queueBubbleMoves().setColor(*b, it->second);
}

}  // namespace pv
