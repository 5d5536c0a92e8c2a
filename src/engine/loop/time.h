// Frame timing values of the engine (seconds). Read them through Engine::time(); the engine writes them.
#pragma once
#include <cstdint>

namespace pv {

struct Time {
  double time = 0;            // game time: scaled, advances by deltaTime each frame
  double realTime = 0;        // unscaled time since the engine started
  float deltaTime = 0;        // scaled duration of this frame (inside physics hooks: fixedDeltaTime)
  float realDeltaTime = 0;    // unscaled duration of this frame
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;       // game time of the last physics step
  float timeScale = 1.f;
  uint64_t frameCount = 0;
  /// Frames longer than this count as this long (keeps physics catch-up bounded after a stall).
  float maximumDeltaTime = 1.f / 3.f;
  /// Frame-clock seconds and host frames spent while the application was paused. No game frame runs
  /// then, so `time`, `realTime` and `frameCount` stand still; the host's limits and the automation
  /// script count these instead.
  double pausedTime = 0;
  uint64_t pausedFrames = 0;
};

}  // namespace pv
