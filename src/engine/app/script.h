// Automation script: JSON lines run in order, each after the previous one has finished. The steps and
// their meaning are the program's documented contract (README, "Automation"). The runner is polled
// once before every frame; it injects input through the engine's input queue like the platform does.
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vec2.h"

namespace pv {

class Engine;
class Trace;

/// What the game and the layers above the core provide to the script (all optional).
struct ScriptHooks {
  /// Taps the button or clickable object at a name or a path of names as a finger would; false and a
  /// message when it cannot (no such object, inactive, disabled, covered by another control or a
  /// popup, off screen). The step retries until its timeout, then fails with the last message.
  std::function<bool(const std::string& path, std::string& why)> click;
  /// World point → output pixels, through the main camera.
  std::function<Vec2(Vec2)> worldToScreen;
  /// Reference pixels (1080×1920) → output pixels.
  std::function<Vec2(Vec2)> referenceToScreen;
  /// Name of the current level state ("" when no level runs).
  std::function<std::string()> levelState;
  /// Game fields of a dump (the level's numbers, open popups, economy values).
  std::function<nlohmann::ordered_json()> dumpFields;
  /// Runs after a prefs step has written and saved its keys, so the game can take the new values
  /// into its live state (the economy's coins, lives, stars, shields) instead of overwriting them.
  std::function<void(const std::vector<std::string>& keys)> prefsWritten;
  /// Starts the bot on the current level or riddle; false + message when there is nothing to play.
  std::function<bool(std::string& why)> startAutoplay;
  /// True while the bot still plays.
  std::function<bool()> autoplayRunning;
  /// Writes a PNG of the current frame at the screen's size.
  std::function<bool(const std::string& path, std::string& why)> screenshot;
};

class ScriptRunner {
 public:
  enum class Status { Running, Done, Failed };

  /// Parses a script; on a malformed line returns nullopt and sets `error` (line number and reason).
  static std::optional<ScriptRunner> parse(const std::string& text, std::string& error);
  static std::optional<ScriptRunner> load(const std::string& path, std::string& error);

  /// Runs steps until one has to wait; call once before each frame.
  Status tick(Engine& e, Trace& trace, const ScriptHooks& hooks);
  const std::string& failure() const { return failure_; }
  size_t stepCount() const { return steps_.size(); }
  bool quitRequested() const { return quit_; }

 private:
  struct Step {
    int line = 0;
    nlohmann::json body;
  };
  bool begin(Step& s, Engine& e, Trace& trace, const ScriptHooks& hooks);  // false: failed
  bool poll(Step& s, Engine& e, const ScriptHooks& hooks);                  // true: finished
  void fail(const Step& s, const std::string& why);
  Vec2 pointOf(const nlohmann::json& step, const char* key, const ScriptHooks& hooks, bool& ok, std::string& why);

  std::vector<Step> steps_;
  size_t next_ = 0;
  bool active_ = false;  // current step begun and waiting
  std::string failure_;
  bool quit_ = false;
  // Waiting state of the current step.
  double untilTime_ = 0;
  uint64_t untilFrame_ = 0;
  double deadline_ = 0;
  int phase_ = 0;
  Vec2 tapAt_{};
};

/// The dump event: label, scene and level state, the game's fields, the text of every visible label
/// (object path → text) and every preference key with its value.
nlohmann::ordered_json dumpEvent(Engine& e, const std::string& label, const ScriptHooks& hooks);

}  // namespace pv
