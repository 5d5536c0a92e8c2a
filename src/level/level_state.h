// `LevelState`: the states of the level state machine, with the numbers that stored data and the
// other subsystems use, and their names as the trace writes them.
//
// The names are outside names: the trace's `state` events and the settings file's interstitial table
// use them, so WinProcess keeps its stored spelling "WinProccess".
#pragma once
#include <optional>
#include <string_view>

namespace pv {

enum class LevelState : int {
  Loading = 0,
  Map = 1,
  PlayMenu = 2,
  Playing = 3,
  Highscore = 4,
  OutOfMoves = 5,
  GameOver = 6,
  PreFailed = 7,
  Pause = 8,
  WinProcess = 9,
  WinBanner = 10,
  WinMenu = 11,
  WaitForPopup = 12,
  WaitAfterClose = 13,
  BlockedGame = 14,
  Tutorial = 15,
  PrePlayBanner = 16,
  WaitForTarget2 = 17,
};

inline constexpr int kLevelStateCount = 18;

/// The state's name ("Playing", "WinProccess", ...); "Unknown" for a number outside 0..17.
const char* levelStateName(LevelState s);
/// The state of that exact name (case-sensitive), or nothing.
std::optional<LevelState> levelStateFromName(std::string_view name);
/// The state of that number, or nothing outside 0..17.
std::optional<LevelState> levelStateFromInt(int value);

}  // namespace pv
