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
// The rules: spendGems does not check the balance (callers compare `gems` with the price first), so
// coins can go below zero; addShields does nothing at 3 or more shields; spendStars and spendLife
// only act from 1 upwards. Sums saturate at the 32-bit limits instead of wrapping. Main thread only.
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
  inline static int lives = 0;
  inline static int lifeCap = 0;     // copied from the settings at wake
  inline static int gems = 0;          // coins
  inline static int stars = 0;
  inline static int shields = 0;
  inline static float restLifeTimer = 0.f;  // seconds until the next life comes back
  /// Local date-time at which the life timer last stopped counting (format: exit_date.h).
  inline static std::string dateOfExit;
  /// The text the life timer shows ("14:05", "   FULL").
  inline static std::string timeForReps;
  inline static int openLevel = 0;     // the level last picked on the map
  inline static bool firstTime = false;  // this run found the store without first-launch values
  // Switches of the settings menus (owned by the menus, kept here for them).
  inline static bool sound = false, music = false;
  /// The notification gates: on at launch, then the player's stored choice from every wake on
  /// (economy/notification_switches.h).
  inline static bool notificationReward = true, notificationStatusVillage = true;
  inline static bool boostPurchased = false;  // cleared at every wake
  inline static bool boostActivated = false;  // a boost was spent; the next launch clears it
  /// Frame-rate cap the host should apply; 0 (uncapped) until an economy component has started.
  inline static int targetFrameRate = 0;

  // ---- Per instance, copied from the settings at wake ----
  float totalTimeForRestLifeHours = 0.f;
  float totalTimeForRestLifeMin = 15.f;
  float totalTimeForRestLifeSec = 0.f;

  // ---- Operations (each stores its key and saves the store) ----
  void addGems(int n);
  /// Plays the sound bank's `coins` clip, then Gems −= n, whatever the balance.
  void spendGems(int n);
  void setGems(int n);
  void setShields(int n);
  void setStars(int n);
  /// Only while `shields` ≤ 2.
  void addShields(int n);
  /// Only while `shields` ≥ 1.
  void spendShields(int n);
  void addStars(int n);
  /// Stars and coins of a reward, stored with every other pending write in one save.
  void addReward(int rewardStars, int rewardCoins);
  /// Only while `stars` ≥ 1.
  void spendStars(int n);
  /// `lives` += n, then lowered to `lifeCap`.
  void addLife(int n);
  /// Only while `lives` ≥ 1.
  void spendLife(int n);
  /// `lives` = `lifeCap`.
  void restoreLives();
  /// Lowers `lives` to `lifeCap` if above (and stores it), then returns it.
  int getLife();
  /// The level picked on the map: `openLevel` and "OpenLevel".
  void setOpenLevel(int level);

  /// Writes `dateOfExit` = the device clock's now, in memory and in the store (and saves).
  static void storeDateOfExit(Engine& engine);
  /// The restore time of one life of this instance, in seconds.
  double restoreSeconds() const;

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
