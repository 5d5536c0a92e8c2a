// RiddleJudge: the riddle scene's judge. Every riddle ends through Win() or GameOver(); both may be
// called any number of times (a coin still rolling into the hero after the lava got there first),
// but the first result of the scene is final: only it invokes its notification (`onWin` or
// `onGameOver`: the result window, its analytics event, the rate popup, the hero's pose, the lava's
// removal), pays (80000 coins for a win) and plays its sounds; every later call does nothing. Once
// the scene is being left (a scene load is pending, as right after TryAgain), no result counts.
//
// One per riddle scene. `Instance` is taken by the first RiddleJudge to wake while no living one is
// registered; one left behind by an unloaded scene is dead and does not count. Listeners subscribe
// on their start and unsubscribe on disable through `RiddleJudge::Listener`, which tolerates a
// manager that has already gone. Main thread only.
//
// Appears in the scene data as the object "GameManager".
#pragma once
#include <functional>

#include "engine/core/notification.h"
#include "engine/object/component.h"

namespace pv {
class AudioSource;
}

namespace pv::riddles {

class RiddleJudge : public Component {
 public:
  inline static Ref<RiddleJudge> Instance;

  /// The reward of a riddle won, in coins.
  static constexpr int kWinCoins = 80000;

  /// A result has been given. TryAgain clears it on the scene it leaves; `decided()` stays.
  bool isGameOver = false;
  Notification<> onWin;
  Notification<> onGameOver;
  /// The sound bank's source, cached when the scene starts; sounds are skipped without it.
  Ref<AudioSource> bankSource;

  void Win();
  void GameOver();
  /// True once this scene's riddle was won or lost.
  bool decided() const { return decided_; }

  /// A pair of subscriptions to one manager's notifications, dropped on reset or destruction.
  /// Safe when the manager is destroyed first (scene unload tears objects down in any order).
  class Listener {
   public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() { reset(); }
    /// Subscribes `onWin` and/or `onGameOver` (either may be empty) to `gm` (nullptr: nothing).
    void listen(RiddleJudge* gm, std::function<void()> onWin, std::function<void()> onGameOver);
    void reset();
    bool listening() const { return winId_ || overId_; }

   private:
    Ref<RiddleJudge> gm_;
    Notification<>::Id winId_ = 0, overId_ = 0;
  };

 protected:
  bool leavingScene() const;
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

 private:
  bool decided_ = false;
};

}  // namespace pv::riddles
