/*
 * Converts level states to and from their names and numbers through one table indexed by the
 * state's number, so unknown input gives "Unknown" or nothing.
 */
#include "level/level_state.h"

#include <array>

namespace pv {

namespace {
// A name's position is its state's number, as index 3 is Playing. A missing entry would leave a
// null pointer for levelStateFromName to compare.
constexpr std::array<const char*, kLevelStateCount> kGameStateNames = {
    "Loading",     "Map",       "PlayMenu",     "Playing",        "Highscore",   "OutOfMoves",
    "GameOver",    "PreFailed", "Pause",        "WinProccess",    "WinBanner",   "WinMenu",
    "WaitForPopup", "WaitAfterClose", "BlockedGame", "Tutorial",  "PrePlayBanner", "WaitForTarget2",
};
}  // namespace

const char* levelStateName(LevelState s) {
  int i = static_cast<int>(s);
  return (i >= 0 && i < kLevelStateCount) ? kGameStateNames[size_t(i)] : "Unknown";
}

std::optional<LevelState> levelStateFromName(std::string_view name) {
  for (int i = 0; i < kLevelStateCount; ++i)
    if (name == kGameStateNames[size_t(i)]) return static_cast<LevelState>(i);
  return std::nullopt;
}

std::optional<LevelState> levelStateFromInt(int value) {
  if (value < 0 || value >= kLevelStateCount) return std::nullopt;
  return static_cast<LevelState>(value);
}

}  // namespace pv
