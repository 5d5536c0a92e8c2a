#include "bubbles/match/pot.h"

#include "bubbles/ball.h"
#include "engine/components/rigidbody.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "sound/sound_bank.h"

namespace pv {

void Pot::onTriggerBegin(const Collision& c) {
  SceneObject* other = c.other;
  if (!other || other->name().find("ball") == std::string::npos) return;
  Ball* b = other->getComponent<Ball>();
  if (!b || !b->falling) return;
  // A falling cluster lands in the pots several bubbles a frame; the sound starts once a frame.
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playLimitSound(bank->bubble_cannon);
  // The body stops where it was caught; set before the bubble goes, as its object may go with it.
  if (auto* body = other->getComponent<Rigidbody2D>()) body->setBodyType(BodyType::Kinematic);
  b->powerUp(Powerups::NONE);
  b->destroy(true, nullptr, nullptr);
}

void FallenBallRemover::onFrame() {
  SceneObject& o = object();
  if (o.position().y <= kRemoveBelowY && !o.parent()) scene().destroyImmediate(&o);
}

}  // namespace pv
