// The desktop's notification service (org.freedesktop.Notifications on the session bus), reached
// through the system's libdbus, which is loaded when the first notification is shown. Where there is
// no libdbus, no session bus or no service owning the name, this is said once in the log and each
// notification is written to the log instead. Nothing is ever started for it: no bus is autolaunched
// and no program is run. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/notifications_desktop.h"

namespace pv {

class DbusNotificationDisplay : public NotificationDisplay {
 public:
  /// `busAddress` "" takes the session bus from DBUS_SESSION_BUS_ADDRESS, or
  /// $XDG_RUNTIME_DIR/bus when that socket exists.
  explicit DbusNotificationDisplay(std::string appName = "Popvale", std::string busAddress = {});
  ~DbusNotificationDisplay() override;

  bool show(const std::string& title, const std::string& text) override;
  /// True once a service was found (false before the first show).
  bool connected() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// The session bus address to use from the environment, or "" when there is none. Addresses that
/// would start a bus ("autolaunch:") are refused.
std::string sessionBusAddress();

/// `s` as valid UTF-8 without NUL bytes: bad sequences become U+FFFD (libdbus refuses anything else).
std::string cleanUtf8(std::string_view s);

}  // namespace pv
