// Autoplay: the `{"autoplay": true}` script step's side in the game. `start` puts a LevelBot on the
// bubble level now running (or about to run: a "game" scene whose load is pending), and `running`
// answers the script runner's "still playing?" once a frame until the bot has reached the level's
// end (see LevelBot), or the level's scene has gone.
//
// The program keeps one Autoplay beside its host and wires `ScriptHooks::startAutoplay` and
// `autoplayRunning` to it. The bot is held by handle: it dies with its scene. In the riddle scene
// (active or pending) the step goes to RiddleAutoplay instead. Main thread only.
#pragma once
#include <string>

#include "bot/bot_result.h"
#include "bot/riddle_autoplay.h"
#include "engine/object/handle.h"

namespace pv {

class Engine;
class LevelBot;

class Autoplay {
 public:
  /// Starts the bot on the level of the "game" scene. False, with `why`, when no bubble level runs.
  bool start(Engine& e, std::string& why);
  /// True while the bot plays (attaching it first when its scene has just finished loading).
  bool running(Engine& e);
  /// The bot of the last start, or nullptr (not attached yet, or its scene is gone).
  LevelBot* bot() const;
  /// The result of the last bot that finished (level 0 before any).
  const BotResult& lastResult() const { return last_; }
  /// The riddle side of the step (its bot while a riddle is being played).
  const RiddleAutoplay& riddle() const { return riddle_; }

  /// The name of the object that carries the bot.
  static constexpr const char* kObjectName = "LevelBot";

 private:
  bool attach(Engine& e);
  bool requested_ = false;
  bool attached_ = false;
  Ref<LevelBot> bot_;
  BotResult last_;
  RiddleAutoplay riddle_;
  bool riddleMode_ = false;
};

}  // namespace pv
