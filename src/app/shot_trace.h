// The trace's `shot` event: one line per shot that spent a move, with the release point, the cell
// the aim line predicted, the cell the shot settled in (null for none), its colour and the moves
// left after it. The program and the autoplay sweep install it on their trace.
#pragma once
#include <functional>
#include <nlohmann/json.hpp>

#include "bubbles/flight/shot_report.h"

namespace pv {
class Trace;
}

namespace popvale {

/// The fields of a `shot` event (`level` first when above 0).
nlohmann::ordered_json shotFields(const pv::ShotReport& r, int level = 0);
/// Writes every shot to `trace` from now on (with `level` first when it gives one above 0).
void traceShots(pv::Trace& trace, std::function<int()> level = {});
/// No more shot events.
void stopTracingShots();

}  // namespace popvale
