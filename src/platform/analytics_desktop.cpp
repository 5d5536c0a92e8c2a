#include "platform/analytics_desktop.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/store/files.h"

namespace pv {

std::string analyticsLine(std::string_view eventName, int64_t unixSeconds) {
  nlohmann::ordered_json j;
  j["event"] = std::string(eventName);
  j["time"] = unixSeconds;
  // Event names come from all over the game; a stray byte must not cost the event or the file.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

DesktopAnalytics::DesktopAnalytics(std::string dataDir, Clock clock)
    : path_(dataDir.empty() ? std::string() : joinPath(dataDir, "analytics.jsonl")), clock_(std::move(clock)) {}

void DesktopAnalytics::deliver(std::string_view eventName) {
  if (path_.empty()) return;
  int64_t now = clock_ ? clock_() : int64_t(std::time(nullptr));
  std::string line = analyticsLine(eventName, now);

  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  int err = errno;
  if (ok) {
    // One write with O_APPEND: the line lands whole at the end or not at all on a local disk.
    ssize_t n;
    do n = ::write(fd, line.data(), line.size());
    while (n < 0 && errno == EINTR);
    ok = n == ssize_t(line.size());
    err = errno;
    ::close(fd);
  }
  if (!ok && !warned_) {
    // Once per reporter: a full disk must not flood the log with one line per event.
    log::warn("analytics events cannot be written to {}: {}", path_, std::strerror(err));
    warned_ = true;
  }
}

}  // namespace pv
