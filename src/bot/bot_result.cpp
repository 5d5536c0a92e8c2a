/*
 * Turns a bot's run into one line of text; the counts of swaps, retried aims and checked landings
 * are left out when zero, and so is an empty note.
 */
#include "bot/bot_result.h"

#include <fmt/format.h>

namespace pv {

std::string BotResult::summary() const {
  // `won` takes precedence if both flags are set.
  std::string how = won ? "won" : lost ? "lost" : "stopped";
  std::string s = fmt::format("level {} {} ({}) after {}/{} moves, score {}, {} star{}, pets {}/{}", level, how,
                              endState, movesUsed, movesLimit, score, stars, stars == 1 ? "" : "s", petsFreed, pets);
  if (swaps) s += fmt::format(", {} swap{}", swaps, swaps == 1 ? "" : "s");
  if (lineMismatches) s += fmt::format(", {} aim{} retried", lineMismatches, lineMismatches == 1 ? "" : "s");
  if (landingsChecked) s += fmt::format(", landings predicted {}/{}", landingsPredicted, landingsChecked);
  if (!note.empty()) s += ": " + note;
  return s;
}

}  // namespace pv
