// `PopupActions`: the popup script. Every popup root carries one; its public actions are the
// targets of the popup's buttons (a button is named after its action). Several actions depend on
// the name of the object carrying the script: "MenuPlay", "PreFailedBanner", "MenuGameOver",
// "MenuComplete", "PlayMain".
//
// Money rules: the out-of-moves offer and the life refill never take coins the player lacks (short
// of coins they open the coin shop), and a refill price label that is not a whole non-negative
// decimal number sells nothing (logged as a scene-data error).
//
// Activation plays swish 0 (when `PlayOnEnable`); the scene start logs the previous session time,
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
  bool PlayOnEnable = true;
  /// Seconds of real time after activation at which `OnFinished` runs, standing in for the end
  /// event of the opening animation; negative: never (the scene data calls it itself).
  float finishedAfterSeconds = -1.f;
  /// The comeback notification has not been scheduled yet in this run.
  inline static bool ranOnce2 = true;

  void Play();
  void CloseMenu();
  void Next();
  void GoToMap();
  void GoToMapAfterWin();
  void GoToMapReward();
  void GoToMapNShiel();
  void GoToAttack();
  void GoToSteal();
  void GoToMenu();
  void LoseLifeAndGoMap();
  void Pause();
  void PlayTutorial();
  void GoOnFailed();
  void RestartLevel();
  void BuyGems();
  void BuyLifeShop();
  void BuyLife(SceneObject* button);
  void ShowAds();
  void ShowGameOver();
  void ShowMenu(SceneObject* menu);
  void ShowLoading(SceneObject* loading);
  void ShowSettings(SceneObject* menuSettings);
  void ShowBuildings(SceneObject* unused);
  void SoundOff(SceneObject* Off);
  void MusicOff(SceneObject* Off);
  void NotificationRewardOff(SceneObject* Off);
  void NotificationStatusVillageOff(SceneObject* Off);
  void Quit();
  void QuitGame();
  void Rateus();
  /// The end of the opening animation.
  void OnFinished();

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
