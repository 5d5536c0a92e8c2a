// Desktop analytics: every event becomes one JSON line {"event": name, "time": unix seconds} appended
// to <dataDir>/analytics.jsonl, for players and tools to read. There is no network.
//
// The file is opened for each event and written with one append, so lines from a crash are at worst
// missing, never interleaved. Names that are not valid UTF-8 are written with U+FFFD in place of the
// bad bytes. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/analytics.h"

namespace pv {

class DesktopAnalytics : public AnalyticsReporter {
 public:
  /// Seconds since the epoch; the game passes its device clock so that headless runs are repeatable.
  using Clock = std::function<int64_t()>;

  /// An empty `dataDir` writes no file (the observer still sees every event). Without a clock the
  /// system time is used.
  explicit DesktopAnalytics(std::string dataDir, Clock clock = {});

  /// The file the events go to ("" when there is none).
  const std::string& path() const { return path_; }

 protected:
  void deliver(std::string_view eventName) override;

 private:
  std::string path_;
  Clock clock_;
  bool warned_ = false;
};

/// Formats one event as its JSON line (with the trailing newline). Never throws.
std::string analyticsLine(std::string_view eventName, int64_t unixSeconds);

}  // namespace pv
