// Local notifications: reminders the device shows after a delay, once or repeating, to bring the
// player back. The game asks for them (which ones and when is the game's business); a scheduler keeps
// them until they are due or withdrawn.
//
// `NotificationScheduler` is the base every scheduler derives from. It checks the request, tells an
// observer (the trace) about every schedule as (title, text, delay, repeat), then hands it on:
//   - a delay below 0 is taken as 0 (due now); a delay that is not a finite number is refused (logged);
//   - a repeat interval below 60 s is raised to 60 s (logged): shorter ones would flood the desktop,
//     and 0 would repeat without end;
//   - icons are names of the package's pictures; "" is its default picture.
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pv {

/// One notification as the game asks for it.
struct LocalNotification {
  std::string title;
  std::string text;
  double delaySeconds = 0;   // from now
  double repeatSeconds = 0;  // 0: shows once
  std::string smallIcon, largeIcon;
  std::string customData;
};

class NotificationScheduler {
 public:
  using Observer = std::function<void(const LocalNotification&)>;
  static constexpr double kMinRepeatSeconds = 60.0;

  virtual ~NotificationScheduler() = default;

  /// Starts the package; with `cancelPending` every notification scheduled before is withdrawn.
  void initialize(bool cancelPending);
  /// Shows one notification after `delaySeconds`.
  void send(std::string_view title, std::string_view text, double delaySeconds, std::string_view smallIcon = {},
            std::string_view largeIcon = {}, std::string_view customData = {});
  /// Shows it after `delaySeconds`, then every `repeatSeconds`.
  void sendRepeating(std::string_view title, std::string_view text, double delaySeconds, double repeatSeconds,
                     std::string_view smallIcon = {}, std::string_view largeIcon = {},
                     std::string_view customData = {});
  /// The same, from a filled-in record (repeatSeconds 0: once).
  void schedule(LocalNotification n);

  /// Lets time pass: shows what is due. The program calls it about once a second; a scheduler
  /// whose notifications are shown by the device itself does nothing here.
  virtual void poll() {}

  void setObserver(Observer obs) { observer_ = std::move(obs); }

 protected:
  /// A checked request (delay ≥ 0, repeat 0 or ≥ kMinRepeatSeconds).
  virtual void add(const LocalNotification& n) = 0;
  /// Withdraws every pending notification.
  virtual void cancelAll() = 0;

 private:
  Observer observer_;
};

}  // namespace pv
