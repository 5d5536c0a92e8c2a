/*
 * Loads the player's balances from the preference store into static values and writes changes
 * back. On waking it reads the store, copies the limits from the settings, corrects the stored
 * timer, fills in first-launch values and then pays an owed reward, an order the later steps
 * depend on. After that the operations change values in memory and save them at once, while
 * disabling and pausing write lives, coins, shields, the life timer and, outside the level scene,
 * the exit date together.
 */
#include "economy/economy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "economy/economy_keys.h"
#include "economy/exit_date.h"
#include "economy/game_settings.h"
#include "economy/level_reward.h"
#include "economy/life_timer_math.h"
#include "economy/notification_switches.h"
#include "engine/app/engine.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "sound/sound_bank.h"

namespace pv {
// Named so that a unity batch of several files keeps these helpers apart.
namespace belongings {
namespace {

// The level scene does not run the life timer, so leaving it or pausing in it must not move the
// moment the timer stopped counting.
constexpr const char* kLevelScene = "game";

// Sums and differences are taken in 64 bits and cut back here, so they cannot overflow on the way:
// 2147483000 + 1000 gives 2147484000, which becomes 2147483647.
int clamp32(int64_t v) {
  return int(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
int add(int a, int b) { return clamp32(int64_t(a) + int64_t(b)); }
int sub(int a, int b) { return clamp32(int64_t(a) - int64_t(b)); }

}  // namespace
}  // namespace belongings

PrefStore& Economy::prefs() const { return scene().engine().prefs(); }

// Saves at once instead of waiting for a pause or a quit, so that a killed app keeps the change.
void Economy::storeInt(const char* key, int value) {
  PrefStore& p = prefs();
  p.setInt(key, value);
  p.save();
}

double Economy::restoreSeconds() const {
  return lifeRestoreSeconds(totalTimeForRestLifeHours, totalTimeForRestLifeMin, totalTimeForRestLifeSec);
}

// ---- wake and lifecycle ----

void Economy::onWake() {
  Instance = this;
  GameSettings& settings = GameSettings::ensure(scene());
  PrefStore& p = prefs();
  using namespace prefkeys;
  restLifeTimer = p.getFloat(kRestLifeTimer);
  dateOfExit = p.getString(kDateOfExit);
  gems = p.getInt(kGems);
  shields = p.getInt(kShields);
  stars = p.getInt(kStars);
  lives = p.getInt(kLives);
  lifeCap = settings.lifeCap;
  // `restoreSeconds` reads these three, so they have to be copied before the timer is checked
  // against it.
  totalTimeForRestLifeHours = settings.totalTimeForRestLifeHours;
  totalTimeForRestLifeMin = settings.totalTimeForRestLifeMin;
  totalTimeForRestLifeSec = settings.totalTimeForRestLifeSec;

  // A damaged store can hold any float; a timer that is not a number would never give a life
  // again, and one longer than a restore period would make the player wait more than the rules allow.
  float restore = float(restoreSeconds());
  // The finite test comes first because a NaN compares false with `restore` and would slip past
  // the second test. With a 15-minute period a stored 1500 s becomes 900 s.
  if (!std::isfinite(restLifeTimer)) {
    log::warn("economy: stored \"RestLifeTimer\" is not a number; the timer starts afresh");
    restLifeTimer = 0.f;
  } else if (restLifeTimer > restore) {
    log::warn("economy: stored \"RestLifeTimer\" of {} s is longer than one restore period; using {} s",
              restLifeTimer, restore);
    restLifeTimer = restore;
  }

  // An absent key reads as 0, so a fresh store lands here. The lives come from `lifeCap`, set
  // above, and the flag goes into the same save as the values it stands for.
  if (p.getInt(kLaunched) == 0) {
    firstTime = true;
    lives = lifeCap;
    gems = settings.firstGems;
    shields = settings.firstShields;
    stars = settings.firstStars;
    p.setInt(kLives, lives);
    p.setInt(kGems, gems);
    p.setInt(kShields, shields);
    p.setInt(kStars, stars);
    p.setInt(kLaunched, 1);
    p.setFloat(kMusic, 1.f);
    p.setInt(kSound, 1);
    p.save();
  }
  applyVolumes();
  loadNotificationSwitches(p);
  boostPurchased = false;
  // A level won in a run that ended before its reward was paid (closed, crashed, killed).
  levelreward::payOwed(*this, p);
}

void Economy::applyVolumes() {
  PrefStore& p = prefs();
  if (SceneObject* m = scene().find("Music"))
    if (auto* src = m->getComponent<AudioSource>()) {
      float v = p.getFloat(prefkeys::kMusic);
      // `std::clamp` does not catch a NaN, as comparisons with it are false, so a volume that is
      // not finite becomes 0 (silent) here; 1.7 becomes 1.
      src->setVolume(std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f);
    }
  if (SoundBank* bank = SoundBank::Instance.get())
    bank->setVolume(float(std::clamp(p.getInt(prefkeys::kSound), 0, 1)));
}

void Economy::onStart() { targetFrameRate = 60; }

// Writes several values under one save. Stars are left out because the operations that change them
// have already stored them. `withTimerAlways` decides whether a timer at 0 or below is written
// too.
void Economy::saveBelongings(bool withTimerAlways, bool withDate) {
  PrefStore& p = prefs();
  using namespace prefkeys;
  if (withTimerAlways || restLifeTimer > 0.f) p.setFloat(kRestLifeTimer, restLifeTimer);
  p.setInt(kLives, lives);
  if (withDate) {
    dateOfExit = formatExitDate(scene().engine().deviceClock().now());
    p.setString(kDateOfExit, dateOfExit);
  }
  p.setInt(kGems, gems);
  p.setInt(kShields, shields);
  p.save();
}

void Economy::onDisable() {
  // Forces the timer out even at 0, so that a countdown that has ended does not leave its older
  // positive value in the store.
  saveBelongings(/*withTimerAlways=*/true, scene().name() != belongings::kLevelScene);
}

void Economy::onAppQuit() {
  // Closing the game during a win (its bonus shots, the level-complete window opening or counting)
  // pays what the level has earned before the store is closed.
  levelreward::payOwed(*this, prefs());
}

void Economy::onAppPause(bool paused) {
  // Resuming writes nothing. On a pause, a timer at 0 or below leaves the stored one untouched.
  if (!paused) return;
  saveBelongings(/*withTimerAlways=*/false, scene().name() != belongings::kLevelScene);
}

void Economy::onAppFocus(bool) {
  if (SceneObject* m = scene().find("Music"))
    if (auto* src = m->getComponent<AudioSource>())
      if (!src->isPlaying()) src->play();
}

// Static, so it takes the engine as an argument: there is no instance here whose scene could
// supply it.
void Economy::storeDateOfExit(Engine& engine) {
  dateOfExit = formatExitDate(engine.deviceClock().now());
  engine.prefs().setString(prefkeys::kDateOfExit, dateOfExit);
  engine.prefs().save();
}

// ---- operations ----

void Economy::addGems(int n) {
  gems = belongings::add(gems, n);
  storeInt(prefkeys::kGems, gems);
}

void Economy::spendGems(int n) {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->coins);
  gems = belongings::sub(gems, n);
  storeInt(prefkeys::kGems, gems);
}

void Economy::setGems(int n) {
  gems = n;
  storeInt(prefkeys::kGems, gems);
}

void Economy::setShields(int n) {
  shields = n;
  storeInt(prefkeys::kShields, shields);
}

void Economy::setStars(int n) {
  stars = n;
  storeInt(prefkeys::kStars, stars);
}

// The limit is tested before the sum and does not cap the result: with 2 shields and `n` = 3 the
// balance becomes 5.
void Economy::addShields(int n) {
  if (shields > 2) return;
  shields = belongings::add(shields, n);
  storeInt(prefkeys::kShields, shields);
}

void Economy::spendShields(int n) {
  if (shields < 1) return;
  shields = belongings::sub(shields, n);
  storeInt(prefkeys::kShields, shields);
}

void Economy::addStars(int n) {
  stars = belongings::add(stars, n);
  storeInt(prefkeys::kStars, stars);
}

// Both keys are set before the one save. Two `storeInt` calls would save in between and could
// leave the stars stored without the coins.
void Economy::addReward(int rewardStars, int rewardCoins) {
  stars = belongings::add(stars, rewardStars);
  gems = belongings::add(gems, rewardCoins);
  PrefStore& p = prefs();
  p.setInt(prefkeys::kStars, stars);
  p.setInt(prefkeys::kGems, gems);
  p.save();
}

// Checks for one star, not for `n`, so callers compare the price first: 2 stars and `n` = 3 leave
// -1.
void Economy::spendStars(int n) {
  if (stars < 1) return;
  stars = belongings::sub(stars, n);
  storeInt(prefkeys::kStars, stars);
}

// The cap applies after the sum: 4 lives, a cap of 5 and `n` = 3 give 5. Lives already above the
// cap are lowered too.
void Economy::addLife(int n) {
  lives = std::min(belongings::add(lives, n), lifeCap);
  storeInt(prefkeys::kLives, lives);
}

void Economy::spendLife(int n) {
  if (lives < 1) return;
  lives = belongings::sub(lives, n);
  storeInt(prefkeys::kLives, lives);
}

void Economy::restoreLives() {
  lives = lifeCap;
  storeInt(prefkeys::kLives, lives);
}

// Reading can write: stored lives exceed the cap when the settings now give a lower `lifeCap` than
// when they were saved.
int Economy::getLife() {
  if (lives > lifeCap) {
    lives = lifeCap;
    storeInt(prefkeys::kLives, lives);
  }
  return lives;
}

void Economy::setOpenLevel(int level) {
  storeInt(prefkeys::kOpenLevel, level);
  openLevel = level;
}

// Touches memory, not the preference store, so the next wake loads the stored values again. Until
// then `lifeCap` is 0 and `restoreLives` would give no lives.
void Economy::resetForTests() {
  Instance = {};
  lives = lifeCap = gems = stars = shields = 0;
  restLifeTimer = 0.f;
  dateOfExit.clear();
  timeForReps.clear();
  openLevel = 0;
  firstTime = sound = music = boostPurchased = boostActivated = false;
  notificationReward = notificationStatusVillage = true;
  targetFrameRate = 0;
}

}  // namespace pv
