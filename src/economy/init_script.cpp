/*
 * Keeps the player's gems, shields, stars, lives and life timer in memory and mirrors them in the
 * preference store. Waking must come first: it copies the stored values and the settings into the
 * fields, hands out the first-launch belongings, and pays a level reward still owed. After that
 * the operations change a field and store it at once, while disabling and pausing write the timer,
 * belongings and, outside the level scene, the exit date. Lives are held to the cap taken from the
 * settings component.
 */
#include "economy/init_script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "economy/economy_keys.h"
#include "economy/exit_date.h"
#include "economy/level_editor_base.h"
#include "economy/level_reward.h"
#include "economy/life_timer_math.h"
#include "economy/notification_switches.h"
#include "engine/app/engine.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "sound/sound_base.h"

namespace pv {
// Named so that a unity batch of several files keeps these helpers apart.
namespace belongings {
namespace {

// The level scene does not run the life timer, so leaving it or pausing in it must not move the
// moment the timer stopped counting.
constexpr const char* kLevelScene = "game";

// The arithmetic is done in 64 bits and then cut to the 32-bit range, so a balance sticks at the
// limit instead of wrapping: 2147483647 plus 1 stays 2147483647.
int clamp32(int64_t v) {
  return int(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
int add(int a, int b) { return clamp32(int64_t(a) + int64_t(b)); }
int sub(int a, int b) { return clamp32(int64_t(a) - int64_t(b)); }

}  // namespace
}  // namespace belongings

PrefStore& InitScript::prefs() const { return scene().engine().prefs(); }

// Saves straight away, so one call is one write to disk. Code that changes several values together
// sets them itself and saves once.
void InitScript::storeInt(const char* key, int value) {
  PrefStore& p = prefs();
  p.setInt(key, value);
  p.save();
}

// Works from the fields that onWake copies from the settings, so it means nothing before they are
// filled.
double InitScript::RestoreSeconds() const {
  return lifeRestoreSeconds(TotalTimeForRestLifeHours, TotalTimeForRestLifeMin, TotalTimeForRestLifeSec);
}

// ---- wake and lifecycle ----

void InitScript::onWake() {
  Instance = this;
  // ensure() returns with the settings loaded even if that component has not woken yet, so the cap
  // and restore times below do not depend on wake order.
  LevelEditorBase& settings = LevelEditorBase::ensure(scene());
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
  // The finite test has to come first: NaN compares false with any number, so the range test alone
  // would let it through. With a restore time of 15 minutes, a stored 5000 becomes 900.
  if (!std::isfinite(RestLifeTimer)) {
    log::warn("economy: stored \"RestLifeTimer\" is not a number; the timer starts afresh");
    RestLifeTimer = 0.f;
  } else if (RestLifeTimer > restore) {
    log::warn("economy: stored \"RestLifeTimer\" of {} s is longer than one restore period; using {} s",
              RestLifeTimer, restore);
    RestLifeTimer = restore;
  }

  // Replaces the values just read. The launched flag goes into the same save as the belongings, so
  // they are granted once.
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
  // Reads the volumes back from the store, so it has to follow the block that writes their first
  // values.
  applyVolumes();
  loadNotificationSwitches(p);
  boostPurchased = false;
  // A level won in a run that ended before its reward was paid (closed, crashed, killed).
  levelreward::payOwed(*this, p);
}

void InitScript::applyVolumes() {
  PrefStore& p = prefs();
  if (SceneObject* m = scene().find("Music"))
    if (auto* src = m->getComponent<AudioSource>()) {
      float v = p.getFloat(prefkeys::kMusic);
      // std::clamp passes NaN through unchanged, so a value that is not finite is turned into
      // silence first.
      src->setVolume(std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f);
    }
  if (SoundBase* bank = SoundBase::Instance.get())
    bank->SetVolume(float(std::clamp(p.getInt(prefkeys::kSound), 0, 1)));
}

void InitScript::onStart() { targetFrameRate = 60; }

// Without `withTimerAlways`, a timer at zero or below leaves the stored one as it was. Stars are
// not written here because the methods that change them store them.
void InitScript::saveBelongings(bool withTimerAlways, bool withDate) {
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

void InitScript::onDisable() {
  saveBelongings(/*withTimerAlways=*/true, scene().name() != belongings::kLevelScene);
}

void InitScript::onAppQuit() {
  // Closing the game during a win (its bonus shots, the level-complete window opening or counting)
  // pays what the level has earned before the store is closed.
  levelreward::payOwed(*this, prefs());
}

void InitScript::onAppPause(bool paused) {
  if (!paused) return;
  saveBelongings(/*withTimerAlways=*/false, scene().name() != belongings::kLevelScene);
}

void InitScript::onAppFocus(bool) {
  if (SceneObject* m = scene().find("Music"))
    if (auto* src = m->getComponent<AudioSource>())
      if (!src->isPlaying()) src->play();
}

// Takes the engine as an argument and writes the date whatever the scene, without the timer or
// belongings.
void InitScript::StoreDateOfExit(Engine& engine) {
  DateOfExit = formatExitDate(engine.deviceClock().now());
  engine.prefs().setString(prefkeys::kDateOfExit, DateOfExit);
  engine.prefs().save();
}

// ---- operations ----

void InitScript::AddGems(int n) {
  Gems = belongings::add(Gems, n);
  storeInt(prefkeys::kGems, Gems);
}

void InitScript::SpendGems(int n) {
  if (SoundBase* bank = SoundBase::Instance.get()) bank->PlaySound(bank->coins);
  Gems = belongings::sub(Gems, n);
  storeInt(prefkeys::kGems, Gems);
}

void InitScript::SetGems(int n) {
  Gems = n;
  storeInt(prefkeys::kGems, Gems);
}

void InitScript::SetShields(int n) {
  Shields = n;
  storeInt(prefkeys::kShields, Shields);
}

void InitScript::SetStars(int n) {
  Stars = n;
  storeInt(prefkeys::kStars, Stars);
}

// Adds nothing once three or more are held.
void InitScript::AddShields(int n) {
  if (Shields > 2) return;
  Shields = belongings::add(Shields, n);
  storeInt(prefkeys::kShields, Shields);
}

void InitScript::SpendShields(int n) {
  if (Shields < 1) return;
  Shields = belongings::sub(Shields, n);
  storeInt(prefkeys::kShields, Shields);
}

void InitScript::AddStars(int n) {
  Stars = belongings::add(Stars, n);
  storeInt(prefkeys::kStars, Stars);
}

// One save covers both amounts and the debt key that payOwed has just deleted. Going through
// AddStars and AddGems would save twice, and a kill between them could lose the coins with the
// debt already cleared.
void InitScript::AddReward(int stars, int coins) {
  Stars = belongings::add(Stars, stars);
  Gems = belongings::add(Gems, coins);
  PrefStore& p = prefs();
  p.setInt(prefkeys::kStars, Stars);
  p.setInt(prefkeys::kGems, Gems);
  p.save();
}

void InitScript::SpendStars(int n) {
  if (Stars < 1) return;
  Stars = belongings::sub(Stars, n);
  storeInt(prefkeys::kStars, Stars);
}

// With 4 lives and a cap of 5, adding 3 gives 5.
void InitScript::AddLife(int n) {
  Lifes = std::min(belongings::add(Lifes, n), CapOfLife);
  storeInt(prefkeys::kLifes, Lifes);
}

void InitScript::SpendLife(int n) {
  if (Lifes < 1) return;
  Lifes = belongings::sub(Lifes, n);
  storeInt(prefkeys::kLifes, Lifes);
}

void InitScript::RestoreLifes() {
  Lifes = CapOfLife;
  storeInt(prefkeys::kLifes, Lifes);
}

// A getter that may write: onWake loads the stored count without checking it against the cap, so 7
// stored lives under a cap of 5 are cut to 5 and saved here.
int InitScript::GetLife() {
  if (Lifes > CapOfLife) {
    Lifes = CapOfLife;
    storeInt(prefkeys::kLifes, Lifes);
  }
  return Lifes;
}

void InitScript::SetOpenLevel(int level) {
  storeInt(prefkeys::kOpenLevel, level);
  openLevel = level;
}

// Resets memory only; the preference store keeps its values, and the next wake reads them again.
void InitScript::resetForTests() {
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
