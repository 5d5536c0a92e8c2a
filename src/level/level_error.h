// What a level reading reports: success, or the file, line and reason of the fault that stopped it.
#pragma once
#include <optional>
#include <string>

namespace pv {

struct LevelError {
  std::string file;    // resource name ("Levels/5.txt") or the name given to a text reading
  int line = 0;        // 1-based line of the file; 0 when the fault is not on one line
  std::string reason;  // for people: what is wrong and, where it helps, what was expected
  /// "Levels/5.txt:12: reason", or "Levels/5.txt: reason" without a line.
  std::string describe() const {
    return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + reason;
  }
};

/// Which key lines a reading met (for the level check: a missing key keeps an earlier level's value).
struct KeysSeen {
  bool mode = false, size = false, limit = false, colorLimit = false, stars = false, powerups = false;
};

struct ReadResult {
  std::optional<LevelError> error;  // empty: the file was read to its end
  KeysSeen keys;
  int gridLines = 0;  // grid rows stored (full reading)
  bool ok() const { return !error; }
  explicit operator bool() const { return ok(); }
};

}  // namespace pv
