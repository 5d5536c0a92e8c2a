#include "riddles/riddle_judge.h"

#include "economy/economy.h"
#include "engine/app/engine.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "sound/sound_bank.h"

namespace pv::riddles {

void RiddleJudge::onWake() {
  if (!Instance) Instance = this;
}

void RiddleJudge::onStart() {
  isGameOver = false;
  if (SoundBank* bank = SoundBank::Instance.get()) bankSource = bank->audioSource;
}

void RiddleJudge::onDestroy() {
  if (Instance.get() == this) Instance = {};
}

bool RiddleJudge::leavingScene() const { return !scene().engine().pendingScene().empty(); }

void RiddleJudge::Win() {
  // The first result is final: a coin still rolling into the hero after the lava got there first
  // (or lava reaching the hero after the win) changes nothing. A result in the last frame of a scene
  // being left (right after TryAgain) belongs to no attempt.
  if (decided_ || leavingScene()) return;
  decided_ = isGameOver = true;
  onWin.raise();
  if (bankSource) {
    if (SoundBank* bank = SoundBank::Instance.get()) {
      bank->playSound(bank->winSound);
      if (bank->baby.size() > 1) bank->playSound(bank->baby[1]);
    }
  }
  if (Economy* eco = Economy::Instance.get())
    eco->addGems(kWinCoins);
  else
    log::error("riddle: no economy in the scene; the {} coins of this win are not paid", kWinCoins);
}

void RiddleJudge::GameOver() {
  if (decided_ || leavingScene()) return;
  decided_ = isGameOver = true;
  onGameOver.raise();
  if (bankSource)
    if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->gameOver);
}

void RiddleJudge::Listener::listen(RiddleJudge* gm, std::function<void()> onWin, std::function<void()> onGameOver) {
  reset();
  if (!gm) return;
  gm_ = gm;
  if (onWin) winId_ = gm->onWin.subscribe(std::move(onWin));
  if (onGameOver) overId_ = gm->onGameOver.subscribe(std::move(onGameOver));
}

void RiddleJudge::Listener::reset() {
  if (RiddleJudge* gm = gm_.get()) {
    gm->onWin.unsubscribe(winId_);
    gm->onGameOver.unsubscribe(overId_);
  }
  gm_ = {};
  winId_ = overId_ = 0;
}

}  // namespace pv::riddles
