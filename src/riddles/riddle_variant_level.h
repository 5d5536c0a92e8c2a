// RiddleVariantLevel: on the root object of one riddle variant. The "riddle" scene carries all
// twelve variants; each one compares its `riddleNumber` (0-based: riddle k has k − 1) with the
// preference integer "success" (riddles passed, default 0) and removes its whole tree when they
// differ, so exactly one variant stays for "success" 0..11.
//
// A stored value outside 0..11 (every riddle passed, or a damaged store) would leave an empty scene
// with no way out; it keeps the nearest riddle instead (the last one from 12 on) and says so in
// the log.
//
// The check runs when the variant wakes, which is during the scene load, before any start hook and
// before the first physics step: the eleven dropped variants never spawn treasure, never make a
// physics body and never subscribe to the scene's RiddleJudge.
#pragma once
#include "engine/object/component.h"

namespace pv::riddles {

class RiddleVariantLevel : public Component {
 public:
  int riddleNumber = 0;

  /// The 0-based riddle the scene keeps for a stored "success" value.
  static int keptRiddleNumber(int success);

 protected:
  void onWake() override;
};

}  // namespace pv::riddles
