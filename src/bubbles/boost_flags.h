// `BoostFlags`: the class-wide flags of the two boosts that last a whole level. The boost buttons
// set them when a boost is spent; the level controller's queue (extra switch), the catapult slot and
// the aiming line (aim) read them; the level state machine clears both when a level ends (through
// levelLinks().resetBoosts, which the level controller points here).
//
// Process-wide, main thread only.
#pragma once
#include "level/boost_type.h"

namespace pv {

struct BoostFlags {
  /// A third bubble waits in the "boxFirst" slot, so the player sees two bubbles ahead.
  inline static bool ExtraSwitchBallsBoost = false;
  /// The aiming line is drawn longer and the catapult slot glows.
  inline static bool AimBoost = false;

  /// Clears both flags.
  static void reset() {
    ExtraSwitchBallsBoost = false;
    AimBoost = false;
  }
};

}  // namespace pv
