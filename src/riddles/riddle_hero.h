// RiddleHero: the riddle's hero (tag "Player", a trigger collider). Lava (tag "Enemy") entering the
// trigger fires the animation trigger "Die" and loses the riddle; the end notifications of the
// scene's RiddleJudge fire "Win" and "GameOver". Contacts with untagged objects are ignored.
#pragma once
#include "engine/object/component.h"
#include "riddles/riddle_judge.h"

namespace pv {
class Animator;
}

namespace pv::riddles {

/// The tags the riddle's rules ride on.
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kEnemyTag = "Enemy";

class RiddleHero : public Component {
 public:
  Ref<Animator> animator;
  Ref<RiddleJudge> gameManager;

 protected:
  void onStart() override;
  void onDisable() override;
  void onTriggerBegin(const Collision& c) override;

 private:
  void fire(const char* trigger);
  RiddleJudge::Listener listener_;
};

}  // namespace pv::riddles
