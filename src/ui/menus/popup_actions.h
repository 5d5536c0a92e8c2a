// `PopupActions`: the popup script. Every popup root carries one; its public actions are the
// targets of the popup's buttons (a button is named after its action). Several actions depend on
// the name of the object carrying the script: "MenuPlay", "PreFailedBanner", "MenuGameOver",
// "MenuComplete", "PlayMain".
//
// Money rules: the out-of-moves offer and the life refill never take coins the player lacks (short
// of coins they open the coin shop), and a refill price label that is not a whole non-negative
// decimal number sells nothing (logged as a scene-data error).
//
// Activation plays swish 0 (when `playOnEnable`); the scene start logs the previous session time,
// the application quit stores it ("SessionTime", packed ticks), and the first pause or resume of
// the run schedules the comeback notification. Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/loop/routine.h"
#include "engine/object/component.h"

namespace pv {

class PopupActions : public Component {
 public:
  bool playOnEnable = true;
  /// Seconds of real time after activation at which `onFinished` runs, standing in for the end
  /// event of the opening animation; negative: never (the scene data calls it itself).
  float finishedAfterSeconds = -1.f;
  /// The comeback notification has not been scheduled yet in this run.
  inline static bool ranOnce2 = true;

  void Play();
  void closeMenu();
  void next();
  void goToMap();
  void goToMapAfterWin();
  void goToMapReward();
  void goToMapWithShield();
  void goToAttack();
  void goToSteal();
  void goToMenu();
  void loseLifeAndGoMap();
  void Pause();
  void playTutorial();
  void goOnFailed();
  void restartLevel();
  void buyGems();
  void buyLifeShop();
  void buyLife(SceneObject* button);
  void showAds();
  void showGameOver();
  void showMenu(SceneObject* menu);
  void showLoading(SceneObject* loading);
  void showSettings(SceneObject* menuSettings);
  void showBuildings();
  void soundOff(SceneObject* Off);
  void musicOff(SceneObject* Off);
  void notificationRewardOff(SceneObject* Off);
  void notificationStatusVillageOff(SceneObject* Off);
  void quit();
  void quitGame();
  void rateUs();
  /// The end of the opening animation.
  void onFinished();

  /// A price label's text as a whole non-negative decimal number (surrounding blanks allowed).
  static std::optional<int> parsePrice(std::string_view text);
  /// The packed date form of "SessionTime" for a local time in seconds since 1970.
  static std::int64_t packSessionTime(double localSecondsSinceEpoch);

 protected:
  void onEnable() override;
  void onStart() override;
  void onAppPause(bool paused) override;
  void onAppFocus(bool focused) override;
  void onAppQuit() override;

 private:
  void click();
  void swish(int i);
  void loadWithOverlay(const std::string& scene);
  void startChosenLevel();
  Routine finishAfter(float seconds);
};

}  // namespace pv
