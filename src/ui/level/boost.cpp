/*
 * Opens the boost shop for a button and applies what is bought there. SetBoost checks the level
 * and gives the shop a callback; when that runs, the price is charged, the purchase is shown and
 * SpendBoost puts the boost into effect. Extra switch and aim are kept as BoostVariables flags,
 * from which onEnable restores the check mark. The colour boost lives on the bubble, and its mark
 * goes at the next OnThrew event.
 */
#include "ui/level/boost.h"

#include "bubbles/ball.h"
#include "bubbles/grid/square.h"
#include "economy/init_script.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "play/queue_bubble_moves.h"
#include "sound/sound_base.h"
#include "ui/level/boost_shop.h"
#include "ui/level/menu_links.h"

namespace pv {

bool Boost::checkShown() const {
  SceneObject* c = check.get();
  return c && c->activeSelf();
}

void Boost::showCheck(bool on) {
  if (SceneObject* c = check.get()) c->setActive(on);
}

bool Boost::mayOpenShop(BoostType type) const {
  mainscript* ms = mainscript::inst.get();
  // Without a mainscript there is no level state to check, so the shop may open.
  if (!ms) return true;
  const GameState st = GameEvent::CurrentStatus();
  if (st != GameState::Playing && st != GameState::PlayMenu) return false;
  // A shown mark means this boost is already in effect, so it cannot be bought a second time on
  // top.
  if (checkShown()) return false;
  if (Ball* launcher = ms->lauchingBall.get(); launcher && launcher->PowerUp() != Powerups::NONE) return false;
  // The colour boost is spent on the bubble lying on the catapult; between shots there is none, and
  // the gems would be taken for nothing.
  if (type == BoostType::ColorBallBoost && !ms->catapultBubble()) return false;
  return true;
}

bool Boost::SetBoost(BoostType type) {
  if (!mayOpenShop(type)) return false;
  BoostShop* shop = menuLinks().menuBoostShop(scene());
  if (!shop) {
    log::warn("boost: the scene has no boost shop");
    return false;
  }
  if (SoundBase* bank = SoundBase::Instance.get()) bank->PlaySound(bank->click);
  Ref<Boost> self(this);
  // The callback waits in the shop until a purchase. If this button is gone by then, it returns
  // before charging anything.
  return shop->SetBoost(type, [self, type](int price) {
    Boost* b = self.get();
    if (!b) return;
    b->BuyBoost(type, 1, price);
    menuLinks().showPurchased(type);
    b->SpendBoost(type);
  });
}

// Only price counts: a count of 3 at price 50 still spends 50.
void Boost::BuyBoost(BoostType /*type*/, int /*count*/, int price) {
  if (InitScript* economy = InitScript::Instance.get()) economy->SpendGems(price);
}

void Boost::SpendBoost(BoostType type) {
  InitScript::BoostActivated = true;
  mainscript* ms = mainscript::inst.get();
  switch (type) {
    case BoostType::ExtraSwitchBallsBoost: BoostVariables::ExtraSwitchBallsBoost = true; break;
    case BoostType::ColorBallBoost:
      // No flag is set here, so onEnable cannot bring this boost's mark back.
      if (ms)
        if (Ball* b = ms->catapultBubble()) b->SetBoost(BoostType::ColorBallBoost);
      break;
    case BoostType::AimBoost:
      BoostVariables::AimBoost = true;
      if (ms)
        if (SceneObject* slot = ms->boxCatapult.get())
          if (Square* sq = slot->getComponent<Square>()) checkAimBoost(*sq);
      break;
  }
  showCheck(true);
  if (type == BoostType::ColorBallBoost) {
    Ref<Boost> self(this);
    // DisableCheck resets threwSub_, so the first launch ends the listening as well as the mark.
    threwSub_ = BallThrewSubscription(BallEvents::OnThrew, [self] {
      if (Boost* b = self.get()) b->DisableCheck();
    });
  }
}

void Boost::DisableCheck() {
  showCheck(false);
  threwSub_.reset();
}

void Boost::onEnable() {
  DisableCheck();
  const bool active = (boostType == BoostType::ExtraSwitchBallsBoost && BoostVariables::ExtraSwitchBallsBoost) ||
                      (boostType == BoostType::AimBoost && BoostVariables::AimBoost);
  if (active) showCheck(true);
}

// A launch while disabled goes unheard, but no stale mark results, because onEnable starts by
// clearing it.
void Boost::onDisable() { threwSub_.reset(); }

}  // namespace pv
