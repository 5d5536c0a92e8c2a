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

int clamp32(int64_t v) {
  return int(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
int add(int a, int b) { return clamp32(int64_t(a) + int64_t(b)); }
int sub(int a, int b) { return clamp32(int64_t(a) - int64_t(b)); }

}  // namespace
}  // namespace belongings

PrefStore& Economy::prefs() const { return scene().engine().prefs(); }

void Economy::storeInt(const char* key, int value) {
  PrefStore& p = prefs();
  p.setInt(key, value);
  p.save();
}

double Economy::RestoreSeconds() const {
  return lifeRestoreSeconds(TotalTimeForRestLifeHours, TotalTimeForRestLifeMin, TotalTimeForRestLifeSec);
}

// ---- wake and lifecycle ----

void Economy::onWake() {
  Instance = this;
  GameSettings& settings = GameSettings::ensure(scene());
  PrefStore& p = prefs();
  using namespace prefkeys;
  RestLifeTimer = p.getFloat(kRestLifeTimer);
  DateOfExit = p.getString(kDateOfExit);
  Gems = p.getInt(kGems);
  Shields = p.getInt(kShields);
  Stars = p.getInt(kStars);
  Lifes = p.getInt(kLifes);
  CapOfLife = settings.CapOfLife;
  TotalTimeForRestLifeHours = settings.TotalTimeForRestLifeHours;
  TotalTimeForRestLifeMin = settings.TotalTimeForRestLifeMin;
  TotalTimeForRestLifeSec = settings.TotalTimeForRestLifeSec;

  // A damaged store can hold any float; a timer that is not a number would never give a life
  // again, and one longer than a restore period would make the player wait more than the rules allow.
  float restore = float(RestoreSeconds());
  if (!std::isfinite(RestLifeTimer)) {
    log::warn("economy: stored \"RestLifeTimer\" is not a number; the timer starts afresh");
    RestLifeTimer = 0.f;
  } else if (RestLifeTimer > restore) {
    log::warn("economy: stored \"RestLifeTimer\" of {} s is longer than one restore period; using {} s",
              RestLifeTimer, restore);
    RestLifeTimer = restore;
  }

  if (p.getInt(kLauched) == 0) {
    FirstTime = true;
    Lifes = CapOfLife;
    Gems = settings.FirstGems;
    Shields = settings.FirstShields;
    Stars = settings.FirstStars;
    p.setInt(kLifes, Lifes);
    p.setInt(kGems, Gems);
    p.setInt(kShields, Shields);
    p.setInt(kStars, Stars);
    p.setInt(kLauched, 1);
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
      src->setVolume(std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f);
    }
  if (SoundBank* bank = SoundBank::Instance.get())
    bank->SetVolume(float(std::clamp(p.getInt(prefkeys::kSound), 0, 1)));
}

void Economy::onStart() { targetFrameRate = 60; }

void Economy::saveBelongings(bool withTimerAlways, bool withDate) {
  PrefStore& p = prefs();
  using namespace prefkeys;
  if (withTimerAlways || RestLifeTimer > 0.f) p.setFloat(kRestLifeTimer, RestLifeTimer);
  p.setInt(kLifes, Lifes);
  if (withDate) {
    DateOfExit = formatExitDate(scene().engine().deviceClock().now());
    p.setString(kDateOfExit, DateOfExit);
  }
  p.setInt(kGems, Gems);
  p.setInt(kShields, Shields);
  p.save();
}

void Economy::onDisable() {
  saveBelongings(/*withTimerAlways=*/true, scene().name() != belongings::kLevelScene);
}

void Economy::onAppQuit() {
  // Closing the game during a win (its bonus shots, the level-complete window opening or counting)
  // pays what the level has earned before the store is closed.
  levelreward::payOwed(*this, prefs());
}

void Economy::onAppPause(bool paused) {
  if (!paused) return;
  saveBelongings(/*withTimerAlways=*/false, scene().name() != belongings::kLevelScene);
}

void Economy::onAppFocus(bool) {
  if (SceneObject* m = scene().find("Music"))
    if (auto* src = m->getComponent<AudioSource>())
      if (!src->isPlaying()) src->play();
}

void Economy::StoreDateOfExit(Engine& engine) {
  DateOfExit = formatExitDate(engine.deviceClock().now());
  engine.prefs().setString(prefkeys::kDateOfExit, DateOfExit);
  engine.prefs().save();
}

// ---- operations ----

void Economy::AddGems(int n) {
  Gems = belongings::add(Gems, n);
  storeInt(prefkeys::kGems, Gems);
}

void Economy::SpendGems(int n) {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->PlaySound(bank->coins);
  Gems = belongings::sub(Gems, n);
  storeInt(prefkeys::kGems, Gems);
}

void Economy::SetGems(int n) {
  Gems = n;
  storeInt(prefkeys::kGems, Gems);
}

void Economy::SetShields(int n) {
  Shields = n;
  storeInt(prefkeys::kShields, Shields);
}

void Economy::SetStars(int n) {
  Stars = n;
  storeInt(prefkeys::kStars, Stars);
}

void Economy::AddShields(int n) {
  if (Shields > 2) return;
  Shields = belongings::add(Shields, n);
  storeInt(prefkeys::kShields, Shields);
}

void Economy::SpendShields(int n) {
  if (Shields < 1) return;
  Shields = belongings::sub(Shields, n);
  storeInt(prefkeys::kShields, Shields);
}

void Economy::AddStars(int n) {
  Stars = belongings::add(Stars, n);
  storeInt(prefkeys::kStars, Stars);
}

void Economy::AddReward(int stars, int coins) {
  Stars = belongings::add(Stars, stars);
  Gems = belongings::add(Gems, coins);
  PrefStore& p = prefs();
  p.setInt(prefkeys::kStars, Stars);
  p.setInt(prefkeys::kGems, Gems);
  p.save();
}

void Economy::SpendStars(int n) {
  if (Stars < 1) return;
  Stars = belongings::sub(Stars, n);
  storeInt(prefkeys::kStars, Stars);
}

void Economy::AddLife(int n) {
  Lifes = std::min(belongings::add(Lifes, n), CapOfLife);
  storeInt(prefkeys::kLifes, Lifes);
}

void Economy::SpendLife(int n) {
  if (Lifes < 1) return;
  Lifes = belongings::sub(Lifes, n);
  storeInt(prefkeys::kLifes, Lifes);
}

void Economy::RestoreLifes() {
  Lifes = CapOfLife;
  storeInt(prefkeys::kLifes, Lifes);
}

int Economy::GetLife() {
  if (Lifes > CapOfLife) {
    Lifes = CapOfLife;
    storeInt(prefkeys::kLifes, Lifes);
  }
  return Lifes;
}

void Economy::SetOpenLevel(int level) {
  storeInt(prefkeys::kOpenLevel, level);
  openLevel = level;
}

void Economy::resetForTests() {
  Instance = {};
  Lifes = CapOfLife = Gems = Stars = Shields = 0;
  RestLifeTimer = 0.f;
  DateOfExit.clear();
  timeForReps.clear();
  openLevel = 0;
  FirstTime = sound = music = boostPurchased = BoostActivated = false;
  notificationReward = notificationStatusVillage = true;
  targetFrameRate = 0;
}

}  // namespace pv
