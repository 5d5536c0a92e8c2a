// TreasurePiece: one treasure piece (a coin or a gem with a solid collider on a dynamic body).
// Reaching the hero's trigger (tag "Player") wins the riddle; a solid hit by lava (tag "Enemy")
// hides the piece and loses it. Every game-over notification hides the piece as well, so the whole
// treasure fades when the riddle is lost.
//
// Hiding fades the piece's sprites (its own and its children's) to alpha 0 over `hideObjectDelay`
// seconds of real time and removes the piece `hideObjectDelay` seconds of game time after it began.
// Hiding twice changes nothing.
#pragma once
#include "engine/object/component.h"
#include "riddles/riddle_judge.h"

namespace pv::riddles {

class TreasurePiece : public Component {
 public:
  float hideObjectDelay = 1.0f;
  Ref<RiddleJudge> gameManager;

  void hideMe();
  bool hiding() const { return hiding_; }

 protected:
  void onStart() override;
  void onDisable() override;
  void onTriggerBegin(const Collision& c) override;
  void onContactBegin(const Collision& c) override;

 private:
  RiddleJudge::Listener listener_;
  bool hiding_ = false;
};

}  // namespace pv::riddles
