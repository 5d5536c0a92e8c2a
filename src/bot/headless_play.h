// The bot on one level, headless, from start to end: for tests, the calibration sweep and the
// benchmark.
#pragma once
#include <cstdint>

#include "bot/bot_result.h"

namespace pv {

class Engine;

/// Stores `level` in "OpenLevel", loads "game", puts a LevelBot on it and runs frames until the bot
/// has finished or `maxFrames` frames have run (then the bot is stopped and says so). The engine must
/// be set up as the program sets it up (physics, widgets, the game's layer names, the "game" scene
/// registered); a virtual clock makes the run repeatable. The scene is left as the level ended.
/// The result carries the frames run, their game time and the process CPU time they took.
BotResult playLevelHeadless(Engine& e, int level, uint64_t maxFrames);

}  // namespace pv
