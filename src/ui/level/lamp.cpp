/*
 * Charges a lamp from destroyed bubbles and spends the charge on the catapult bubble.
 * BallEvents::destroyed leads to fill, which raises the charge through setCharge and lights the
 * lamp when it becomes full. A tap goes to onClick, which records the bubble and colour, checks
 * the level, plays the effects and calls applyPower to hand over the powerup and empty the lamp.
 * The fill image holds the charge when there is one, so the picture and the value cannot drift
 * apart.
 */
#include "ui/level/lamp.h"

#include <algorithm>

#include "bubbles/ball.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/anim/animator.h"
#include "engine/components/camera.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "level/level_record.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"
#include "sound/sound_bank.h"

namespace pv {

namespace {
// Fifteen steps of 1/15 add up to a hair under 1 in floats; a charge this close counts as full.
constexpr float kLampFullSnap = 1e-3f;

// The handle is resolved after the wait because the effect may be destroyed meanwhile. The effect
// is only moved back, not hidden.
Routine lampLightningReturn(ObjectHandle fx) {
  co_await Seconds{Lamp::kLightningReturnSeconds};
  if (SceneObject* o = fx.get()) o->setLocalPosition({0.f, 0.f});
}
}  // namespace

float Lamp::charge() const {
  if (UIImage* f = fillRect.get()) return f->fillAmount;
  return chargeNoImage_;
}

void Lamp::setCharge(float c) {
  c = std::clamp(c, 0.f, 1.f);
  // With the snap at 0.001, a charge of 0.9995 becomes 1 while 14/15, about 0.933, stays as it is.
  // Without it, full() could still be false after the fifteenth bubble.
  if (c > 1.f - kLampFullSnap) c = 1.f;
  chargeNoImage_ = c;
  if (UIImage* f = fillRect.get()) f->fillAmount = c;
}

void Lamp::showObject(ObjectHandle h, bool on) {
  if (SceneObject* o = h.get()) o->setActive(on);
}

bool Lamp::offeredByLevel() const {
  // The level's list starts at powerup value 1: value 1 reads entry 0, and value 0 gives -1 and
  // counts as not offered.
  const int i = int(powerup) - 1;
  if (i < 0 || i >= int(LevelRecord::powerups.size())) return false;
  return LevelRecord::powerups[size_t(i)] != 0;
}

void Lamp::onStart() {
  setCharge(0.f);
  showObject(light, false);
  showObject(lightningEffect, false);
  if (colorLamp == ItemColor::None) log::error("lamp's color not defined");
}

void Lamp::onEnable() {
  Ref<Lamp> self(this);
  destroySub_ = BallDestroySubscription(BallEvents::destroyed, [self](ItemColor c) {
    if (Lamp* l = self.get()) l->fill(c);
  });
}

void Lamp::onDisable() { destroySub_.reset(); }

void Lamp::onFrame() {
  // Checked each frame rather than once at start, so the lamp also hides if the level's list
  // changes later.
  if (!offeredByLevel()) {
    object().setActive(false);
    return;
  }
  if (full() && rng().range(0, 100) == 0)
    if (Animator* a = anim.get()) a->SetTrigger("Play");
}

void Lamp::fill(ItemColor color) {
  // Leaving early when already full makes the sound, trigger and glow below happen once per
  // charge, not for every further bubble.
  if (color != colorLamp || charge() >= 1.f) return;
  const LevelState st = LevelStateMachine::currentStatus();
  if (st != LevelState::BlockedGame && st != LevelState::Playing) return;
  setCharge(charge() + kFillStep);
  if (!full()) return;
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->powerup_fill);
  if (Animator* a = anim.get()) a->SetTrigger("Play");
  showObject(light, true);
}

void Lamp::onClick() {
  SceneObject* slot = scene().find("boxCatapult");
  GridCell* sq = slot ? slot->getComponent<GridCell>() : nullptr;
  Ball* b = sq ? sq->ball() : nullptr;
  // Recorded before the checks, so a refused tap also overwrites them, with null when the catapult
  // is empty. applyPower relies on both.
  ball = b;
  clickedLampColor = colorLamp;
  if (!b || !full() || LevelStateMachine::currentStatus() != LevelState::Playing) return;
  if (b->powerUp() != Powerups::NONE) return;
  LevelController* ms = LevelController::inst.get();
  if (ms && ms->launchingBall && ms->launchingBall->colorBoost) return;

  showObject(light, false);
  if (SoundBank* bank = SoundBank::Instance.get(); bank && !bank->powerup_click.empty())
    bank->playSound(bank->powerup_click[size_t(rng().range(0, int(bank->powerup_click.size())))]);
  if (SceneObject* fx = lightningEffect.get()) {
    // Placed at each tap, because the previous return routine moved it to its local origin.
    fx->setPosition(worldSpot());
    fx->setActive(true);
    // Only the latest tap's return counts: an older one must not move a lightning shown since.
    if (returnRoutine_) stopRoutine(returnRoutine_);
    returnRoutine_ = startRoutine(lampLightningReturn(lightningEffect));
  }
  // Runs in the same call, so the lightning's 1.5 seconds do not delay the powerup.
  applyPower();
}

void Lamp::applyPower() {
  // Repeats the key conditions because it can be called without onClick; a bubble destroyed since
  // the tap leaves ball empty.
  if (!ball || !full() || clickedLampColor != colorLamp) return;
  LevelController* ms = LevelController::inst.get();
  if (!ms) {
    log::warn("lamp: no level controller to take the powerup");
    return;
  }
  // The charge is cleared only after the powerup is handed over; the return above keeps it when
  // there is no controller.
  ms->setPower(powerup);
  setCharge(0.f);
}

Vec2 Lamp::worldSpot() const {
  UIRect* r = object().getComponent<UIRect>();
  Camera* cam = Camera::main(scene());
  // Without a widget rectangle or a main camera there is nothing to convert, so the object's own
  // position serves.
  if (!r || !cam) return object().position();
  return cam->screenToWorldPoint(r->screenRect().center());
}

}  // namespace pv
