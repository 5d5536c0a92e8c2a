/*
 * Turns riddle events into animation triggers: the judge's two results arrive through callbacks,
 * and an enemy contact is reported back to the judge.
 */
#include "riddles/riddle_hero.h"

#include "engine/anim/animator.h"
#include "engine/object/scene_object.h"

namespace pv::riddles {

void RiddleHero::onStart() {
  if (!gameManager) gameManager = RiddleJudge::Instance;
  Ref<RiddleHero> self(this);
  listener_.listen(
      gameManager.get(),
      [self] {
        if (RiddleHero* p = self.get()) p->fire("Win");
      },
      [self] {
        if (RiddleHero* p = self.get()) p->fire("GameOver");
      });
}

void RiddleHero::onDisable() { listener_.reset(); }

void RiddleHero::fire(const char* trigger) {
  if (Animator* a = animator.get()) a->SetTrigger(trigger);
}

void RiddleHero::onTriggerBegin(const Collision& c) {
  if (!c.other || !c.other->compareTag(kEnemyTag)) return;
  fire("Die");
  // When this call decides the riddle, it raises the notification whose callback fires "GameOver",
  // so that trigger follows "Die".
  if (RiddleJudge* gm = gameManager.get()) gm->GameOver();
}

}  // namespace pv::riddles
