// BotResult: what the level bot did on one level, for the autoplay step, the headless runner, the
// calibration sweep and the benchmark.
#pragma once
#include <cstdint>
#include <string>

namespace pv {

struct BotResult {
  int level = 0;
  bool won = false;        // the level reached WinMenu
  bool lost = false;       // the level reached OutOfMoves, PreFailed or GameOver
  bool gaveUp = false;     // the bot stopped for another reason (see `note`)
  std::string endState;    // the level state the bot ended in
  std::string note;        // why it stopped, when it gave up
  int movesLimit = 0;      // moves the level gave
  int movesUsed = 0;       // shots the bot fired (each spends a move)
  int score = 0;           // the level score at the end (the win sequence's bonus shots included)
  int scoreAtWin = 0;      // the score when the target was complete (entering WinProcess)
  int stars = 0;
  int pets = 0, petsFreed = 0;
  int swaps = 0;
  int lineMismatches = 0;  // aims after which the aiming line showed another shot than planned
  int landingsChecked = 0, landingsPredicted = 0;  // settled shots seen, and how many the model called
  uint64_t frames = 0;     // frames the level ran (headless runner)
  double gameSeconds = 0;
  double cpuSeconds = 0;

  /// One line for logs and the calibration table.
  std::string summary() const;
};

}  // namespace pv
