/*
 * Passes the game manager's results on to the animator as triggers, and reports a loss when the
 * player touches an object with the enemy tag.
 */
#include "riddles/riddle_player.h"

#include "engine/anim/animator.h"
#include "engine/object/scene_object.h"

namespace pv::riddles {

void Player::onStart() {
  if (!_gameManager) _gameManager = GameManager::Instance;
  // The callbacks look the player up through a Ref at each call and do nothing when it yields
  // null.
  Ref<Player> self(this);
  listener_.listen(
      _gameManager.get(),
      [self] {
        if (Player* p = self.get()) p->fire("Win");
      },
      [self] {
        if (Player* p = self.get()) p->fire("GameOver");
      });
}

void Player::onDisable() { listener_.reset(); }

void Player::fire(const char* trigger) {
  if (Animator* a = animator.get()) a->SetTrigger(trigger);
}

void Player::onTriggerBegin(const Collision& c) {
  if (!c.other || !c.other->compareTag(kEnemyTag)) return;
  fire("Die");
  if (GameManager* gm = _gameManager.get()) gm->GameOver();
}

}  // namespace pv::riddles
