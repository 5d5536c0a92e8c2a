/*
 * Takes a boost from tap to active effect in two stages. First setBoost applies the checks of
 * mayOpenShop and opens the shop, leaving a callback with it. Later the shop's buy button runs
 * that callback, which charges, confirms and then calls spendBoost. The check mark is only a view:
 * for extra switch and aim it is rebuilt from BoostFlags on enable, while for the colour boost it
 * lasts as long as the launch subscription.
 */
#include "ui/level/boost_button.h"

#include "bubbles/ball.h"
#include "bubbles/grid/grid_cell.h"
#include "economy/economy.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"
#include "play/queue_bubble_moves.h"
#include "sound/sound_bank.h"
#include "ui/level/boost_shop.h"
#include "ui/level/menu_links.h"

namespace pv {

bool BoostButton::checkShown() const {
  SceneObject* c = check.get();
  return c && c->activeSelf();
}

void BoostButton::showCheck(bool on) {
  if (SceneObject* c = check.get()) c->setActive(on);
}

bool BoostButton::mayOpenShop(BoostType type) const {
  LevelController* ms = LevelController::inst.get();
  if (!ms) return true;
  const LevelState st = LevelStateMachine::currentStatus();
  if (st != LevelState::Playing && st != LevelState::PlayMenu) return false;
  if (checkShown()) return false;
  // A bubble holds one powerup at a time here, so a boost is not sold while the launching bubble
  // carries one. An empty launchingBall passes this test.
  if (Ball* launcher = ms->launchingBall.get(); launcher && launcher->powerUp() != Powerups::NONE) return false;
  // The colour boost is spent on the bubble lying on the catapult; between shots there is none, and
  // the gems would be taken for nothing.
  if (type == BoostType::ColorBallBoost && !ms->catapultBubble()) return false;
  return true;
}

bool BoostButton::setBoost(BoostType type) {
  if (!mayOpenShop(type)) return false;
  BoostShop* shop = menuLinks().menuBoostShop(scene());
  if (!shop) {
    log::warn("boost: the scene has no boost shop");
    return false;
  }
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->click);
  Ref<BoostButton> self(this);
  // True means the window opened, not that anything was sold. At a price of 70, the 70 gems leave
  // only when the shop calls back with 70.
  return shop->setBoost(type, [self, type](int price) {
    BoostButton* b = self.get();
    if (!b) return;
    b->buyBoost(price);
    menuLinks().showPurchased(type);
    b->spendBoost(type);
  });
}

void BoostButton::buyBoost(int price) {
  if (Economy* economy = Economy::Instance.get()) economy->spendGems(price);
}

// Expects the price to be charged already, as it takes no gems itself. The flags are set even
// without a level controller; only the work on the catapult needs one.
void BoostButton::spendBoost(BoostType type) {
  Economy::boostActivated = true;
  LevelController* ms = LevelController::inst.get();
  switch (type) {
    case BoostType::ExtraSwitchBallsBoost: BoostFlags::ExtraSwitchBallsBoost = true; break;
    case BoostType::ColorBallBoost:
      if (ms)
        if (Ball* b = ms->catapultBubble()) b->setBoost(BoostType::ColorBallBoost);
      break;
    case BoostType::AimBoost:
      BoostFlags::AimBoost = true;
      if (ms)
        if (SceneObject* slot = ms->boxCatapult.get())
          if (GridCell* sq = slot->getComponent<GridCell>()) checkAimBoost(*sq);
      break;
  }
  showCheck(true);
  // Only the colour boost ends with a launch; the marks of the other two must survive it, so they
  // do not subscribe.
  if (type == BoostType::ColorBallBoost) {
    Ref<BoostButton> self(this);
    threwSub_ = BallThrewSubscription(BallEvents::thrown, [self] {
      if (BoostButton* b = self.get()) b->disableCheck();
    });
  }
}

void BoostButton::disableCheck() {
  showCheck(false);
  threwSub_.reset();
}

// Starts from a cleared mark, since a flag may have been reset while the button was disabled. A
// colour mark does not come back here, as it has no flag.
void BoostButton::onEnable() {
  disableCheck();
  const bool active = (boostType == BoostType::ExtraSwitchBallsBoost && BoostFlags::ExtraSwitchBallsBoost) ||
                      (boostType == BoostType::AimBoost && BoostFlags::AimBoost);
  if (active) showCheck(true);
}

void BoostButton::onDisable() { threwSub_.reset(); }

}  // namespace pv
