// Economy: the player's belongings (lives, coins, stars, shields), the life-refill state and the
// level last picked on the map.
//
// The values are process-wide (static) and are a cache of the preference store: every wake re-reads
// them, and every operation that changes one writes its key and saves the store at once (keys in
// economy/economy_keys.h). A component of this class wakes in each scene that has one; the
// last to wake is `Instance`, through which the operations are called. Waking, and the application
// quitting, it pays the reward a won level still owes (economy/level_reward.h). If no settings component
// exists when it wakes, it makes one (GameSettings::ensure).
//
// The operations apply the game's rules exactly, including the ones that look odd: SpendGems does
// not check the balance (callers compare Gems with the price first), so coins can go below zero;
// AddShields does nothing at 3 or more shields; SpendStars and SpendLife only act from 1 upwards.
// Sums saturate at the 32-bit limits instead of wrapping. Main thread only.
//
// Appears in the scene data as the object "InitScript".
#pragma once
#include <string>

#include "engine/object/component.h"

namespace pv {

class PrefStore;
class Engine;

class Economy : public Component {
 public:
  /// The last economy component to wake.
  inline static Ref<Economy> Instance;

  // ---- Process-wide values (reloaded from the store at every wake) ----
  inline static int Lifes = 0;
  inline static int CapOfLife = 0;     // copied from the settings at wake
  inline static int Gems = 0;          // coins
  inline static int Stars = 0;
  inline static int Shields = 0;
  inline static float RestLifeTimer = 0.f;  // seconds until the next life comes back
  /// Local date-time at which the life timer last stopped counting (format: exit_date.h).
  inline static std::string DateOfExit;
  /// The text the life timer shows ("14:05", "   FULL").
  inline static std::string timeForReps;
  inline static int openLevel = 0;     // the level last picked on the map
  inline static bool FirstTime = false;  // this run found the store without first-launch values
  // Switches of the settings menus (owned by the menus, kept here for them).
  inline static bool sound = false, music = false;
  /// The notification gates: on at launch, then the player's stored choice from every wake on
  /// (economy/notification_switches.h).
  inline static bool notificationReward = true, notificationStatusVillage = true;
  inline static bool boostPurchased = false;  // cleared at every wake
  inline static bool BoostActivated = false;  // a boost was spent; the next launch clears it
  /// Frame-rate cap the host should apply; 0 (uncapped) until an economy component has started.
  inline static int targetFrameRate = 0;

  // ---- Per instance, copied from the settings at wake ----
  float TotalTimeForRestLifeHours = 0.f;
  float TotalTimeForRestLifeMin = 15.f;
  float TotalTimeForRestLifeSec = 0.f;

  // ---- Operations (each stores its key and saves the store) ----
  void AddGems(int n);
  /// Plays the sound bank's `coins` clip, then Gems −= n, whatever the balance.
  void SpendGems(int n);
  void SetGems(int n);
  void SetShields(int n);
  void SetStars(int n);
  /// Only while Shields ≤ 2.
  void AddShields(int n);
  /// Only while Shields ≥ 1.
  void SpendShields(int n);
  void AddStars(int n);
  /// Stars and coins of a reward, stored with every other pending write in one save.
  void AddReward(int stars, int coins);
  /// Only while Stars ≥ 1.
  void SpendStars(int n);
  /// Lifes += n, then lowered to CapOfLife.
  void AddLife(int n);
  /// Only while Lifes ≥ 1.
  void SpendLife(int n);
  /// Lifes = CapOfLife.
  void RestoreLifes();
  /// Lowers Lifes to CapOfLife if above (and stores it), then returns it.
  int GetLife();
  /// The level picked on the map: `openLevel` and "OpenLevel".
  void SetOpenLevel(int level);

  /// Writes `DateOfExit` = the device clock's now, in memory and in the store (and saves).
  static void StoreDateOfExit(Engine& engine);
  /// The restore time of one life of this instance, in seconds.
  double RestoreSeconds() const;

  /// Puts every process-wide value back to its start-up state.
  static void resetForTests();

 protected:
  void onWake() override;
  void onStart() override;
  void onDisable() override;
  void onAppPause(bool paused) override;
  void onAppQuit() override;
  void onAppFocus(bool focused) override;

 private:
  PrefStore& prefs() const;
  void storeInt(const char* key, int value);
  void saveBelongings(bool withTimerAlways, bool withDate);
  void applyVolumes();
};

}  // namespace pv
