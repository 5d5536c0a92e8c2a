// Tween vocabulary shared by the tween manager and its callers: ids, loop and time modes.
#pragma once
#include <cstdint>

namespace pv {

/// Names one tween for kill/complete. Zero is never a tween; ids are never reused within a run.
struct TweenId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TweenId&) const = default;
};

enum class LoopMode {
  Restart,   // every pass runs from the start value to the end value
  PingPong,  // odd passes run forwards, even passes backwards (the ease mirrored in time)
};

enum class TimeMode {
  Game,      // scaled game time: stops with timeScale 0 (pause menus freeze the level)
  Unscaled,  // real time: popups and menus that must move while the game is paused
};

/// Loop count meaning "until killed".
inline constexpr int kInfiniteLoops = -1;

}  // namespace pv
