#include "riddles/game_manager.h"

#include "economy/init_script.h"
#include "engine/app/engine.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "sound/sound_base.h"

namespace pv::riddles {

void GameManager::onWake() {
  if (!Instance) Instance = this;
}

void GameManager::onStart() {
  IsGameOver = false;
  if (SoundBase* bank = SoundBase::Instance.get()) _soundBaseAudioSource = bank->audioSource;
}

void GameManager::onDestroy() {
  if (Instance.get() == this) Instance = {};
}

bool GameManager::leavingScene() const { return !scene().engine().pendingScene().empty(); }

void GameManager::Win() {
  // The first result is final: a coin still rolling into the hero after the lava got there first
  // (or lava reaching the hero after the win) changes nothing. A result in the last frame of a scene
  // being left (right after TryAgain) belongs to no attempt.
  if (decided_ || leavingScene()) return;
  decided_ = IsGameOver = true;
  OnWin.raise();
  if (_soundBaseAudioSource) {
    if (SoundBase* bank = SoundBase::Instance.get()) {
      bank->PlaySound(bank->winSound);
      if (bank->baby.size() > 1) bank->PlaySound(bank->baby[1]);
    }
  }
  if (InitScript* eco = InitScript::Instance.get())
    eco->AddGems(kWinCoins);
  else
    log::error("riddle: no economy in the scene; the {} coins of this win are not paid", kWinCoins);
}

void GameManager::GameOver() {
  if (decided_ || leavingScene()) return;
  decided_ = IsGameOver = true;
  OnGameOver.raise();
  if (_soundBaseAudioSource)
    if (SoundBase* bank = SoundBase::Instance.get()) bank->PlaySound(bank->gameOver);
}

void GameManager::Listener::listen(GameManager* gm, std::function<void()> onWin, std::function<void()> onGameOver) {
  reset();
  if (!gm) return;
  gm_ = gm;
  if (onWin) winId_ = gm->OnWin.subscribe(std::move(onWin));
  if (onGameOver) overId_ = gm->OnGameOver.subscribe(std::move(onGameOver));
}

void GameManager::Listener::reset() {
  if (GameManager* gm = gm_.get()) {
    gm->OnWin.unsubscribe(winId_);
    gm->OnGameOver.unsubscribe(overId_);
  }
  gm_ = {};
  winId_ = overId_ = 0;
}

}  // namespace pv::riddles
