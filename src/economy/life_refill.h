// LifeRefill: the life timer, a component on the label that shows the time to the next life.
// It gives lives back over time, also for the time the application was closed or the player was in
// a scene without a timer.
//
// Restore time T (seconds) = the economy singleton's hours · 3600 + minutes · 60 + seconds, read when
// the timer starts (900 s until then). The timer is counting or not; it stops counting when it is
// enabled and when the application comes back from the background. Each frame:
//   1. not counting and `lives` < `lifeCap`: catch up on the time since the timer last counted (below);
//      if that leaves lives missing, start counting;
//   2. counting: tick by the frame time (once per frame however many timers are on screen);
//   3. show the time ("14:05", "01:02:05" when the hours setting is above 0, "   FULL" at full lives)
//      on the object's UIText and copy it to Economy::timeForReps.
// Catch-up measures e = now − the later of `dateOfExit` and the last moment a timer counted; more
// than T × (missing lives) refills every life and stops, otherwise one tick by e (at most one life).
// An empty, zero, unreadable or future `dateOfExit` counts as now (the unreadable one is logged), so
// a damaged store costs at most the time away, never a belonging. When the application is paused or
// quits, the timer stores `dateOfExit` = now. Dates come from the engine's device clock.
//
// Needs an Economy (Instance) in the run to add lives; without one it only shows the text.
#pragma once
#include <cstdint>

#include "engine/object/component.h"

namespace pv {

class UIText;

class LifeRefill : public Component {
 public:
  /// Restore time of one life in seconds, taken from the economy when the timer starts.
  float totalTimeForRest = 900.f;

  bool counting() const { return counting_; }

  /// Forgets the process-wide record of when a timer last counted.
  static void resetForTests();

 protected:
  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onAppPause(bool paused) override;
  void onAppQuit() override;

 private:
  bool catchUp();
  void tick(double seconds);
  void showTime();

  bool counting_ = false;
  Ref<UIText> label_;

  // Process-wide: the device-clock moment up to which some timer has already counted (so a timer
  // enabled again never counts a span twice), and the frame in which one last ticked.
  inline static double countedUntil_ = -1.0;
  inline static uint64_t lastTickFrame_ = 0;
  inline static const void* lastTickEngine_ = nullptr;
};

}  // namespace pv
