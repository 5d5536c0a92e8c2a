/*
 * Converts game states to and from their names and checked integers, using one name table indexed
 * by the state's numeric value.
 */
#include "level/game_state.h"

#include <array>

namespace pv {

namespace {
// Entries must follow the enumeration's numeric order, since both directions use the index as the
// value.
constexpr std::array<const char*, kGameStateCount> kGameStateNames = {
    "Loading",     "Map",       "PlayMenu",     "Playing",        "Highscore",   "OutOfMoves",
    "GameOver",    "PreFailed", "Pause",        "WinProccess",    "WinBanner",   "WinMenu",
    "WaitForPopup", "WaitAfterClose", "BlockedGame", "Tutorial",  "PrePlayBanner", "WaitForTarget2",
};
}  // namespace

const char* gameStateName(GameState s) {
  int i = static_cast<int>(s);
  return (i >= 0 && i < kGameStateCount) ? kGameStateNames[size_t(i)] : "Unknown";
}

std::optional<GameState> gameStateFromName(std::string_view name) {
  for (int i = 0; i < kGameStateCount; ++i)
    if (name == kGameStateNames[size_t(i)]) return static_cast<GameState>(i);
  return std::nullopt;
}

// Checks the range before the cast, so an integer outside the table gives nullopt instead of an
// unnamed state.
std::optional<GameState> gameStateFromInt(int value) {
  if (value < 0 || value >= kGameStateCount) return std::nullopt;
  return static_cast<GameState>(value);
}

}  // namespace pv
