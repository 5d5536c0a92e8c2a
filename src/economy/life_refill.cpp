/*
 * Turns elapsed time into lives through two paths that share Economy's static timer: a tick per
 * frame while the component is counting, and one catch-up on the device clock when it is not.
 * onFrame runs the catch-up first, then the tick, then the text. Enabling and resuming just clear
 * the counting flag, which sends the next frame through the catch-up if lives are missing. A
 * process-wide mark of the last counted moment limits how far back a catch-up reaches.
 */
#include "economy/life_refill.h"

#include <algorithm>

#include "economy/economy.h"
#include "economy/exit_date.h"
#include "economy/life_timer_math.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"

namespace pv {

void LifeRefill::resetForTests() {
  countedUntil_ = -1.0;
  lastTickFrame_ = 0;
  lastTickEngine_ = nullptr;
}

void LifeRefill::onWake() { label_ = object().getComponent<UIText>(); }

void LifeRefill::onEnable() { counting_ = false; }

void LifeRefill::onStart() {
  if (Economy* eco = Economy::Instance.get()) {
    double t = eco->restoreSeconds();
    if (t > 0) totalTimeForRest = float(t);
  }
}

void LifeRefill::onFrame() {
  if (Economy::Instance) {
    if (!counting_ && Economy::lives < Economy::lifeCap && catchUp()) counting_ = true;
    if (counting_) {
      Engine& e = scene().engine();
      // The engine is compared as well as the frame number, since two engines can reach the same
      // frameCount.
      if (lastTickEngine_ != &e || lastTickFrame_ != e.time().frameCount) {
        lastTickEngine_ = &e;
        lastTickFrame_ = e.time().frameCount;
        tick(e.time().deltaTime);
      }
    }
  }
  showTime();
}

bool LifeRefill::catchUp() {
  Engine& e = scene().engine();
  double now = e.deviceClock().now();
  std::string& date = Economy::dateOfExit;
  double from = now;
  if (isUnsetExitDate(date)) {
    date = formatExitDate(now);
  } else if (auto parsed = parseExitDate(date)) {
    from = double(*parsed);
  } else {
    log::warn("life timer: \"DateOfExit\" holds '{}', which is not a date; counting from now", date);
    date = formatExitDate(now);
  }
  // The later moment wins: with an exit date of 1000, a mark of 1600 and now at 1900, 300 s are
  // caught up, not 900.
  if (countedUntil_ > from) from = countedUntil_;
  if (from > now) {
    // The device clock went back (or the stored date is ahead of it): nothing to catch up.
    log::info("life timer: the stored exit date is later than now; counting from now");
    date = formatExitDate(now);
    from = now;
  }
  // Assigned rather than raised, so the mark follows a clock that went back; tick() can only move
  // it forward.
  countedUntil_ = now;
  double away = now - from;
  // With 2 of 5 lives and T = 900 the limit is 3 × 900 = 2700 s; exactly 2700 s still takes the
  // single tick below.
  if (lifeTimerRefillsAll(away, Economy::lives, Economy::lifeCap, totalTimeForRest)) {
    Economy::Instance->restoreLives();
    Economy::restLifeTimer = 0.f;
    return false;
  }
  tick(away);
  return true;
}

void LifeRefill::tick(double seconds) {
  countedUntil_ = std::max(countedUntil_, scene().engine().deviceClock().now());
  if (lifeTimerTick(Economy::restLifeTimer, Economy::lives, Economy::lifeCap, totalTimeForRest, seconds))
    if (Economy* eco = Economy::Instance.get()) eco->addLife(1);
}

void LifeRefill::showTime() {
  float hours = 0.f;
  if (Economy* eco = Economy::Instance.get()) hours = eco->totalTimeForRestLifeHours;
  Economy::timeForReps =
      lifeTimerText(Economy::restLifeTimer, Economy::lives, Economy::lifeCap, hours);
  if (!label_) label_ = object().getComponent<UIText>();
  if (UIText* t = label_.get()) t->text = Economy::timeForReps;
}

void LifeRefill::onAppPause(bool paused) {
  if (paused)
    Economy::storeDateOfExit(scene().engine());
  else
    counting_ = false;
}

void LifeRefill::onAppQuit() { Economy::storeDateOfExit(scene().engine()); }

}  // namespace pv
