#include "ui/windows/level_complete_window.h"

#include "economy/economy.h"
#include "economy/level_reward.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui_text.h"
#include "platform/services.h"
#include "play/level_controller.h"
#include "sound/sound_bank.h"
#include "ui/level/status_label.h"
#include "ui/menus/menu_economy.h"
#include "ui/screen/popup_window.h"
#include "ui/windows/loading_overlay.h"

namespace pv {
namespace {
void completeSetActive(const ObjectHandle& h, bool on) {
  if (SceneObject* o = h.get()) o->setActive(on);
}
const char* completeEventOf(LevelCompleteWindow::Bonus b) {
  switch (b) {
    case LevelCompleteWindow::Bonus::Shield: return "bubble_got_shield";
    case LevelCompleteWindow::Bonus::Attack: return "bubble_got_attack";
    case LevelCompleteWindow::Bonus::Steal: return "bubble_got_steal";
    default: return "bubble_got_reward";
  }
}
bool completeWheelSpun(Scene& s) { return s.engine().prefs().getInt("hasSpinned") == 2; }
}  // namespace

std::string LevelCompleteWindow::finalLine(int score, int coins) {
  return "Score: " + std::to_string(score) + " Coins: " + formatN0(coins);
}

std::pair<int, int> LevelCompleteWindow::payout(int levelStars) {
  const levelreward::Payout p = levelreward::payoutFor(levelStars);
  return {p.stars, p.coins};
}

LevelCompleteWindow::Bonus LevelCompleteWindow::outcomeOf(int r) {
  if (r <= 9) return Bonus::Shield;
  if (r <= 54) return Bonus::Attack;
  return Bonus::Steal;
}

void LevelCompleteWindow::onEnable() {
  for (auto& s : stars) completeSetActive(s, false);
  paid_ = false;
  counting_ = false;
  startRoutine(openWhenShown());
}

// The count-up stops with the window; what it still owed is paid now.
void LevelCompleteWindow::onDisable() { settle(); }

Routine LevelCompleteWindow::openWhenShown() {
  // The window starts its work once it has popped fully open; the motion runs on real time.
  float wait = 0.f;
  if (auto* pop = object().getComponent<PopupWindow>()) wait = pop->durationStartScale;
  if (wait > 0.f)
    co_await RealSeconds{wait};
  else
    co_await NextFrame{};
  onAnimationFinished();
}

void LevelCompleteWindow::onAnimationFinished() {
  ++countGames;
  outcome_ = Bonus::Reward;
  if (countGames % 3 == 0) {
    outcome_ = outcomeOf(rng().range(0, 101));
    if (outcome_ == Bonus::Shield)
      if (Economy* eco = Economy::Instance.get()) eco->addShields(1);
  }
  applyOutcome(outcome_);
  platform().analytics->report(completeEventOf(outcome_));

  // The result is taken now: the controller may be gone by the time the count ends.
  levelStars_ = LevelController::inst ? LevelController::inst->stars : 0;
  levelScore_ = LevelController::score;
  // The win sequence has recorded the level's reward as owed; a window opened some other way
  // records it now. A window that has paid owes nothing more.
  if (!paid_) {
    PrefStore& prefs = scene().engine().prefs();
    levelreward::owe(prefs, levelStars_);
    prefs.save();
  }
  counting_ = true;
  startRoutine(levelCompleteRoutine());
  startRoutine(menuCompleteScoring());
}

void LevelCompleteWindow::applyOutcome(Bonus b) {
  completeSetActive(rewardButtonUsual, false);
  completeSetActive(rewardBanner, b == Bonus::Shield);
  completeSetActive(rewardButton, b == Bonus::Reward || b == Bonus::Shield);
  completeSetActive(attackBanner, b == Bonus::Attack);
  completeSetActive(attackButton, b == Bonus::Attack);
  completeSetActive(stealBanner, b == Bonus::Steal);
  completeSetActive(stealButton, b == Bonus::Attack || b == Bonus::Steal);
}

Routine LevelCompleteWindow::levelCompleteRoutine() {
  int shown = levelStars_ < 3 ? levelStars_ : 3;
  for (int i = 0; i < shown; ++i) {
    completeSetActive(stars[size_t(i)], true);
    co_await Seconds{kStarDelay};
    if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->hit);
  }
}

Routine LevelCompleteWindow::menuCompleteScoring() {
  const int total = levelScore_;
  for (long long c = 0; c <= total; c += kCountStep) {
    if (UIText* t = score.get()) t->text = std::to_string(c);
    co_await NextFrame{};
  }
  settle();
}

void LevelCompleteWindow::settle() {
  if (!counting_ || paid_) return;
  paid_ = true;
  auto showFinal = [this](int coins) {
    if (UIText* t = score.get()) t->text = finalLine(levelScore_, coins);
  };
  Economy* eco = Economy::Instance.get();
  // A level scene gets its economy on its first payment; not while the scene is being torn down.
  if (!eco && !object().destroyed()) eco = &menuEconomy(scene());
  if (!eco) {
    // Torn down with the scene after the economy: the debt stays in the store, and the next
    // economy to wake pays it.
    log::info("level complete: the reward stays owed and is paid at the next start");
    showFinal(payout(levelStars_).second);
    return;
  }
  // What the store still owes: nothing when the game's quit or a new economy has paid it already.
  const levelreward::Payout paid =
      levelreward::payOwed(*eco, scene().engine().prefs(), [&](const levelreward::Payout& p) { showFinal(p.coins); });
  if (paid.coins == 0) showFinal(payout(levelStars_).second);
}

void LevelCompleteWindow::spinSplashOn(BoolChannel* showWheelOfFortuneEvent) {
  if (completeWheelSpun(scene())) {
    settle();
    completeSetActive(spinSplash, false);
    if (showWheelOfFortuneEvent) showWheelOfFortuneEvent->raiseEvent(false);
    showLoadingAndLoad(scene(), "map");
    return;
  }
  completeSetActive(spinSplash, true);
  if (showWheelOfFortuneEvent) showWheelOfFortuneEvent->raiseEvent(true);
}

void LevelCompleteWindow::spinSplashOn2() {
  if (!completeWheelSpun(scene())) {
    completeSetActive(spinSplash, true);
    return;
  }
  settle();
  showLoadingAndLoad(scene(), "map");
}

void LevelCompleteWindow::spinSplashOff() { completeSetActive(spinSplash, false); }

void LevelCompleteWindow::showLoading(SceneObject* loading) {
  if (loading) loading->setActive(true);
}

}  // namespace pv
