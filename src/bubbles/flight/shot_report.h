// ShotReport: what one shot of the player was, for the trace's `shot` event: where it was aimed,
// the cell the aim line said it would settle in, the cell it settled in, its colour and the moves
// left after it. The launcher bubble fills it at its release and hands it on once it has settled
// in a cell, or once it is gone without one (popped or lost on the way).
//
// One observer for the run (the program's trace); empty for none. Main thread only.
#pragma once
#include <functional>

#include "engine/core/vec2.h"
#include "level/item_kind.h"

namespace pv {

struct ShotReport {
  Vec2 aim;                             // the release point, world units
  int predictedRow = -1, predictedCol = -1;  // −1: the aim line named no cell
  int landedRow = -1, landedCol = -1;        // −1: the shot settled in no cell
  ItemColor color = ItemColor::None;
  int movesLeft = 0;

  bool predicted() const { return predictedRow >= 0; }
  bool landed() const { return landedRow >= 0; }
  bool agrees() const { return predicted() && landed() && predictedRow == landedRow && predictedCol == landedCol; }
};

struct ShotReports {
  /// Told of every shot that spent a move, once it has settled or is gone.
  inline static std::function<void(const ShotReport&)> observer;
};

}  // namespace pv
