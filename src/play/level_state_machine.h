// `LevelStateMachine`: the level state machine. It holds the state of the game as the bubble levels and the
// map see it (`status`), runs the entry action of every new state, and tells the listeners of
// `onStatus`. The win sequence, the lose sequence and the resume after a closed popup are its
// routines (level_state_sequences.cpp).
//
// One live instance, `Instance`: the first `LevelStateMachine` to wake while no other is alive takes the
// place; a later one destroys its own scene object when it wakes. Each scene that needs one ("map",
// "game") carries its own, so the state starts as Loading in every such scene.
//
// A state change (`setStatus(v)`):
//   1. v equal to the current state: no entry action and no notification (steps 4 and 5 still run).
//   2. Entry action: Map clears "Won" and may show the congratulations of the last level;
//      OutOfMoves starts the lose sequence; GameOver resets the boosts; WinProcess resets the boosts
//      and starts the win sequence unless this instance already did; Tutorial is replaced by Playing.
//   3. `onStatus` is raised with v. During it, `status()` still reads the previous state.
//   4. WaitAfterClose starts a resume routine (1 s of game time, then Playing), one per request.
//   5. v is stored (and `stateObserver` told), unless a listener of step 3 has changed the state in
//      the meantime: the nested change is the newer request and stays.
//
// While enabled it watches scene loads and sets Map when the scene "map" has loaded.
// The bubble grid reaches it through `GridStateLink` (bubbles/grid/grid_links.h), installed while
// this is the instance. Everything else it needs from the level it asks through `levelLinks()`.
// Main thread only.
//
// Appears in the scene data as the object "GameEvent" (scenes "map" and "game").
#pragma once
#include <functional>

#include "bubbles/grid/grid_links.h"
#include "engine/loop/routine.h"
#include "engine/object/component.h"
#include "level/level_state.h"
#include "play/level_state_notification.h"

namespace pv {

class Scene;

class LevelStateMachine : public Component {
 public:
  /// The live state machine; false while none is alive.
  inline static Ref<LevelStateMachine> Instance;
  /// Raised on every state change, before the new state is stored.
  inline static LevelStateNotification onStatus;
  /// Told of every stored change (from → to, never equal), after it is stored. The program writes
  /// the trace's `state` events from it. One observer; empty for none.
  inline static std::function<void(LevelState from, LevelState to)> stateObserver;

  LevelStateMachine();
  ~LevelStateMachine() override;

  LevelState status() const { return status_; }
  /// The state change above. Allowed at any time, also from listeners and routines.
  void setStatus(LevelState v);

  /// `Instance`'s state, or Loading while there is none.
  static LevelState currentStatus();
  /// Sets `Instance`'s state; does nothing while there is none.
  static void requestStatus(LevelState v);

  /// True once this instance has started its win sequence (it never runs twice).
  bool hasStartedWin() const { return winStarted; }

  /// Instance, listeners, observer and scene watch back to a fresh process (for tests).
  static void resetForTests();

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  class GridLink final : public GridStateLink {
   public:
    explicit GridLink(LevelStateMachine& owner) : owner_(owner) {}
    int status() const override;
    void setStatus(int state) override;

   private:
    LevelStateMachine& owner_;
  };

  void enterMap();
  bool canRunRoutines() const;
  void sceneLoaded(Scene& s);
  static void watchSceneLoads(LevelStateMachine& ev);
  static void unwatchSceneLoads(const LevelStateMachine& ev);

  // The routines (level_state_sequences.cpp).
  Routine loseSequence();
  Routine winSequence();
  /// Beside the win sequence: the level's best stars and score and its owed reward, stored as
  /// they rise.
  Routine keepWinResults();
  Routine resumeAfterClose();

  LevelState status_ = LevelState::Loading;
  bool winStarted = false;
  bool duplicate_ = false;     // woke while another instance lived; its object is going away
  unsigned changeSerial_ = 0;  // stored changes, to notice a change made by a listener
  GridLink gridLink_;
};

}  // namespace pv
