#include "riddles/pin.h"

#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/input/input.h"
#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "sound/sound_bank.h"

namespace pv::riddles {

namespace {
Routine pinSlide(Pin* pin, ObjectHandle self) {
  SceneObject* o = self.get();
  while (o) {
    Vec2 step = pin->vector2Translation * pin->moveSpeed;
    o->setLocalPosition(o->localPosition() + step.rotated(o->localRotation() * kDeg2Rad));
    co_await Seconds{Pin::kStepSeconds};
    o = self.get();
    if (!o) co_return;
    Vec2 p = o->localPosition();
    const bool stop = (pin->maxXPosition != 0.f && p.x >= pin->maxXPosition) ||
                      (pin->minXPosition != 0.f && p.x <= pin->minXPosition) ||
                      (pin->maxYPosition != 0.f && p.y >= pin->maxYPosition) ||
                      (pin->minYPosition != 0.f && p.y <= pin->minYPosition);
    if (stop) {
      Pin::reverseDirection(pin->vector2Translation);
      pin->isClicked = false;
      co_return;
    }
  }
}
}  // namespace

void Pin::onTap() {
  if (isClicked || !isActiveAndEnabled()) return;
  isClicked = true;
  // Every tap schedules a removal; the earliest one wins, so the first tap's time counts.
  scene().destroy(&object(), timeToDestroyObject);
  pulled_ = true;
  // The pin's whoosh as it leaves its hole.
  if (SoundBank* bank = SoundBank::Instance.get(); bank && !bank->swish.empty()) bank->playSound(bank->swish[0]);
  startRoutine(pinSlide(this, objectHandle()));
}

void Pin::onPointerClick() {
  if (pressClaimed_) {
    pressClaimed_ = false;
    return;
  }
  onTap();
}

void Pin::onMouseDown() {
  pressClaimed_ = true;
  onTap();
}

void Pin::onFrame() {
  Input& in = scene().engine().input();
  // A gesture that started elsewhere or ended without a click on the pin leaves no claim behind.
  if (pressClaimed_ && !in.pointerHeld() && !in.pointerUpThisFrame()) pressClaimed_ = false;
  if (!in.pointerDownThisFrame() || in.pointerOverUI()) return;
  const Vec2 at = in.pointerWorld();
  for (Collider2D* c : object().getComponents<Collider2D>())
    if (c->isActiveAndEnabled() && c->overlapPoint(at)) {
      onMouseDown();
      return;
    }
}

}  // namespace pv::riddles
