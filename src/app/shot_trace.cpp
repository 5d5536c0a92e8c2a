/*
 * Turns shot reports into trace events by way of the single global observer slot, so installing a
 * new observer replaces the previous one.
 */
#include "app/shot_trace.h"

#include "engine/app/trace.h"

namespace popvale {

namespace {
nlohmann::ordered_json shotCell(int row, int col) {
  // A negative row means no cell and becomes JSON null.
  if (row < 0) return nullptr;
  return nlohmann::ordered_json::array({row, col});
}
}  // namespace

nlohmann::ordered_json shotFields(const pv::ShotReport& r, int level) {
  nlohmann::ordered_json j;
  if (level > 0) j["level"] = level;
  j["aim"] = nlohmann::ordered_json::array({r.aim.x, r.aim.y});
  j["predicted"] = shotCell(r.predictedRow, r.predictedCol);
  j["landed"] = shotCell(r.landedRow, r.landedCol);
  j["colour"] = pv::colorName(r.color);
  j["moves_left"] = r.movesLeft;
  return j;
}

void traceShots(pv::Trace& trace, std::function<int()> level) {
  // The trace is held by reference and must outlive the observer; the level callback is owned by
  // it.
  pv::ShotReports::observer = [&trace, level = std::move(level)](const pv::ShotReport& r) {
    trace.write("shot", shotFields(r, level ? level() : 0));
  };
}

void stopTracingShots() { pv::ShotReports::observer = nullptr; }

}  // namespace popvale
