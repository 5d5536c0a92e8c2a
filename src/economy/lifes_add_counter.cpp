/*
 * Runs the same countdown as LifeRefill, but on InitScript's static fields. An idle counter with
 * Lifes below the cap first measures the time away: a long absence restores everything and leaves
 * it idle, a shorter one gives a single tick and starts per-frame counting. Once counting, it goes
 * on even at full Lifes, until it is enabled again or the application resumes. Pausing and
 * quitting store the exit date that a later catch-up reads.
 */
#include "economy/lifes_add_counter.h"

#include <algorithm>

#include "economy/exit_date.h"
#include "economy/init_script.h"
#include "economy/life_timer_math.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"

namespace pv {

void LIFESAddCounter::resetForTests() {
  countedUntil_ = -1.0;
  lastTickFrame_ = 0;
  lastTickEngine_ = nullptr;
}

void LIFESAddCounter::onWake() { label_ = object().getComponent<UIText>(); }

void LIFESAddCounter::onEnable() { counting_ = false; }

void LIFESAddCounter::onStart() {
  if (InitScript* eco = InitScript::Instance.get()) {
    double t = eco->RestoreSeconds();
    // A zero or negative setting keeps the previous restore time; with a T of 0, every tick below
    // the cap would give a life.
    if (t > 0) TotalTimeForRest = float(t);
  }
}

void LIFESAddCounter::onFrame() {
  if (InitScript::Instance) {
    // The cap is tested before catchUp() because at full Lifes the refill limit is 0, and any time
    // away would pass for a full refill.
    if (!counting_ && InitScript::Lifes < InitScript::CapOfLife && catchUp()) counting_ = true;
    if (counting_) {
      Engine& e = scene().engine();
      if (lastTickEngine_ != &e || lastTickFrame_ != e.time().frameCount) {
        lastTickEngine_ = &e;
        lastTickFrame_ = e.time().frameCount;
        tick(e.time().deltaTime);
      }
    }
  }
  showTime();
}

bool LIFESAddCounter::catchUp() {
  Engine& e = scene().engine();
  double now = e.deviceClock().now();
  std::string& date = InitScript::DateOfExit;
  double from = now;
  if (isUnsetExitDate(date)) {
    date = formatExitDate(now);
  } else if (auto parsed = parseExitDate(date)) {
    from = double(*parsed);
  } else {
    log::warn("life timer: \"DateOfExit\" holds '{}', which is not a date; counting from now", date);
    date = formatExitDate(now);
  }
  if (countedUntil_ > from) from = countedUntil_;
  if (from > now) {
    // The device clock went back (or the stored date is ahead of it): nothing to catch up.
    log::info("life timer: the stored exit date is later than now; counting from now");
    date = formatExitDate(now);
    from = now;
  }
  // Set before the early return below, so a span that refilled everything is not measured again by
  // a later catch-up.
  countedUntil_ = now;
  double away = now - from;
  if (lifeTimerRefillsAll(away, InitScript::Lifes, InitScript::CapOfLife, TotalTimeForRest)) {
    InitScript::Instance->RestoreLifes();
    // Zero makes the next lifeTimerTick start from a full TotalTimeForRest.
    InitScript::RestLifeTimer = 0.f;
    return false;
  }
  tick(away);
  return true;
}

void LIFESAddCounter::tick(double seconds) {
  countedUntil_ = std::max(countedUntil_, scene().engine().deviceClock().now());
  if (lifeTimerTick(InitScript::RestLifeTimer, InitScript::Lifes, InitScript::CapOfLife, TotalTimeForRest, seconds))
    if (InitScript* eco = InitScript::Instance.get()) eco->AddLife(1);
}

void LIFESAddCounter::showTime() {
  float hours = 0.f;
  if (InitScript* eco = InitScript::Instance.get()) hours = eco->TotalTimeForRestLifeHours;
  InitScript::timeForReps =
      lifeTimerText(InitScript::RestLifeTimer, InitScript::Lifes, InitScript::CapOfLife, hours);
  // Looked up again while empty, so a UIText added after the wake is still found.
  if (!label_) label_ = object().getComponent<UIText>();
  if (UIText* t = label_.get()) t->text = InitScript::timeForReps;
}

void LIFESAddCounter::onAppPause(bool paused) {
  if (paused)
    InitScript::StoreDateOfExit(scene().engine());
  else
    counting_ = false;
}

void LIFESAddCounter::onAppQuit() { InitScript::StoreDateOfExit(scene().engine()); }

}  // namespace pv
