// `LevelCompleteWindow`: the level-complete window ("MenuComplete" in "game", shown by the menu manager at
// WinMenu). When its object is enabled the three stars are hidden; once the window's opening motion
// has ended (the PopupWindow on the same object, or at once without one) `onAnimationFinished` runs:
//
//   bonus roll   every third window of the run (`countGames` 3, 6, 9 …) draws r in 0..100:
//                0..9 shield (+1 shield at once), 10..54 attack, 55..100 steal; the others are the
//                plain reward. The outcome switches the seven bonus objects and reports
//                "bubble_got_reward" / "_shield" / "_attack" / "_steal".
//   star reveal  star i (i < the level's stars) is shown, 0.5 s later the `hit` clip plays.
//   count-up     the score label shows 0, 500, 1000 … one step a frame while ≤ the score; then the
//                payout (3 stars: 3 and 120000 coins, 2: 2 and 80000, else 1 and 40000): stars are
//                added, the label becomes "Score: S Coins: 120,000", then the coins are added. A
//                window left or closed before the count has ended pays at once (`settle`). What is
//                paid is the level's debt in the store (economy/level_reward.h), recorded when
//                the level was won: a game closed before the window has paid loses nothing.
//
// The wheel splash actions (`spinSplashOn`, `spinSplashOn2`, `spinSplashOff`) either invite the
// player to the wheel or, when it has been spun before ("hasSpinned" 2), go back to the map behind
// the loading overlay. Score and stars are read from the level controller when the window opens.
// Main thread only.
//
// Appears in the scene data as the popup "MenuComplete".
#pragma once
#include <array>
#include <string>

#include "engine/loop/routine.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "ui/channels/event_channel.h"

namespace pv {

class UIText;

class LevelCompleteWindow : public Component {
 public:
  static constexpr int kCountStep = 500;
  static constexpr float kStarDelay = 0.5f;  // seconds between a star and its sound
  enum class Bonus { Reward, Shield, Attack, Steal };

  /// Windows finished since the process started; never stored.
  inline static int countGames = 0;

  std::array<ObjectHandle, 3> stars;
  Ref<UIText> score;
  Ref<UIText> text_kitties;
  ObjectHandle rewardBanner, attackBanner, stealBanner;
  ObjectHandle rewardButton, rewardButtonUsual, attackButton, stealButton;
  ObjectHandle spinSplash;

  /// The outcome of the last roll.
  Bonus outcome() const { return outcome_; }
  /// True once the count-up has paid out.
  bool paid() const { return paid_; }

  /// The window's entry point: roll, then reveal and count up side by side.
  void onAnimationFinished();
  Routine levelCompleteRoutine();
  Routine menuCompleteScoring();

  void spinSplashOn(BoolChannel* showWheelOfFortuneEvent);
  void spinSplashOn2();
  void spinSplashOff();
  /// Activates `loading` (nothing for none).
  void showLoading(SceneObject* loading);
  /// Pays at once what the count-up still owes (the level's stars and coins), so that leaving the
  /// window before the count has ended never forfeits them. Nothing before the window has opened
  /// or once paid. The window's ways out call it; closing the window does too. Torn down after the
  /// economy, it leaves the debt in the store for the next economy to pay.
  void settle();

  /// The final line of the window for a score and a coin amount ("Score: 12345 Coins: 80,000").
  static std::string finalLine(int score, int coins);
  /// The payout of a level won with `levelStars` stars: {stars added, coins added}.
  static std::pair<int, int> payout(int levelStars);
  /// The outcome of the draw r (0..100).
  static Bonus outcomeOf(int r);

  static void resetForTests() { countGames = 0; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Routine openWhenShown();
  void applyOutcome(Bonus b);
  Bonus outcome_ = Bonus::Reward;
  bool paid_ = false;
  bool counting_ = false;  // the result is taken and the count-up owes its payout
  int levelStars_ = 0;
  int levelScore_ = 0;
};

}  // namespace pv
