// Desktop notifications: the pending ones live in <dataDir>/notifications.json, so that they
// outlast the run, and are shown by the desktop's notification service while the game runs.
//
// The file holds {"version": 1, "pending": [{"title", "text", "due" (Unix seconds), "repeat"
// (seconds, 0 for once), "smallIcon", "largeIcon", "data"}]} and is replaced whole (written to a
// temporary file, flushed, renamed) after every change. A file that cannot be read as such is
// logged and the scheduler starts with nothing pending; a bad entry is logged and left out; the
// game never stops for it. Nothing runs while the game is closed, so at start a one-shot
// notification whose time passed meanwhile is dropped (the player is back), and a repeating one
// moves on to its next time in the future. At most kMaxPending are kept; beyond that the one
// scheduled first is dropped (logged): each loss of focus adds two repeating teasers, and the
// oldest of those matter least.
//
// poll() shows what is due through the `NotificationDisplay` and moves repeating ones on by whole
// intervals. The clock is the game's device clock, so scripts and tests move time. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/notifications.h"

namespace pv {

/// Puts one notification on the desktop now.
class NotificationDisplay {
 public:
  virtual ~NotificationDisplay() = default;
  /// False when it could not be shown.
  virtual bool show(const std::string& title, const std::string& text) = 0;
};

/// Writes due notifications to the log (headless runs, desktops without a notification service).
class LogNotificationDisplay : public NotificationDisplay {
 public:
  bool show(const std::string& title, const std::string& text) override;
};

class DesktopNotifications : public NotificationScheduler {
 public:
  using Clock = std::function<double()>;  // seconds since the Unix epoch
  static constexpr size_t kMaxPending = 64;

  struct Pending {
    std::string title, text;
    double due = 0;     // Unix seconds
    double repeat = 0;  // seconds; 0 for once
    std::string smallIcon, largeIcon, customData;
    uint64_t serial = 0;  // order of scheduling in this run (file order for loaded ones); not saved
  };

  /// An empty `dataDir` keeps the notifications in memory only. Without a display they are logged.
  DesktopNotifications(std::string dataDir, Clock clock, std::unique_ptr<NotificationDisplay> display);

  void poll() override;

  /// In due order.
  const std::vector<Pending>& pending() const { return pending_; }
  /// The file ("" when in memory only).
  const std::string& path() const { return path_; }

 protected:
  void add(const LocalNotification& n) override;
  void cancelAll() override;

 private:
  double now() const;
  void loadFile();
  void saveFile();
  void sortAndTrim();

  std::string path_;
  Clock clock_;
  std::unique_ptr<NotificationDisplay> display_;
  std::vector<Pending> pending_;
  uint64_t nextSerial_ = 1;
};

/// Parses the file's text: the entries that are sound, and a message per problem (empty when all
/// was well). Never throws.
std::vector<DesktopNotifications::Pending> parseNotificationFile(std::string_view text, std::vector<std::string>& problems);
/// The file's text for these entries. Never throws (bad UTF-8 is replaced).
std::string notificationFileText(const std::vector<DesktopNotifications::Pending>& pending);

}  // namespace pv
