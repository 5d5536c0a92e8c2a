/*
 * Maps riddles to levels and to event names through one ascending table, in which riddle k sits at
 * index k - 1. Apart from level 0, an event is found by looking up the level's riddle and adding a
 * suffix to its start event.
 */
#include "level/riddle_schedule.h"

#include <array>

namespace pv::riddles {

namespace {
constexpr std::array<int, kRiddleCount> kScheduleLevels = {1, 3, 8, 13, 19, 25, 32, 40, 49, 58, 69, 82};
}  // namespace

int levelOfRiddle(int riddle) {
  if (riddle < 1 || riddle > kRiddleCount) return 0;
  return kScheduleLevels[size_t(riddle - 1)];
}

std::optional<int> riddleAtLevel(int level) {
  for (int k = 1; k <= kRiddleCount; ++k)
    if (kScheduleLevels[size_t(k - 1)] == level) return k;
  return std::nullopt;
}

std::optional<int> nextRiddle(int success) {
  if (success < 0 || success >= kRiddleCount) return std::nullopt;
  return success + 1;
}

std::string startEvent(int riddle) { return "riddle" + std::to_string(riddle); }

std::optional<std::string> passEventForLevel(int openLevel) {
  // Riddle 1 is won before any level was opened (straight from the map), hence its key 0.
  if (openLevel == 0) return std::string("riddle1_pass");
  std::optional<int> k = riddleAtLevel(openLevel);
  // Level 1 holds riddle 1, whose pass is reported under 0 above, so it gives nothing here; level
  // 8 gives "riddle3_pass".
  if (!k || *k == 1) return std::nullopt;
  return startEvent(*k) + "_pass";
}

std::optional<std::string> failEventForLevel(int openLevel) {
  std::optional<int> k = riddleAtLevel(openLevel);
  if (!k) return std::nullopt;
  return startEvent(*k) + "_fail";
}

int nextLevelForSuccess(int storedSuccess) {
  // A stored 2 gives riddle 2's level, 3, and 12 gives 82.
  if (storedSuccess >= 2 && storedSuccess <= kRiddleCount) return levelOfRiddle(storedSuccess);
  return 1;
}

}  // namespace pv::riddles
