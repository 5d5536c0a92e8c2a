/*
 * Brings requests into the range that add() relies on. send() and sendRepeating() fill in a record
 * and hand it to schedule(), which refuses non-finite times, corrects the rest, tells the observer
 * and only then calls add().
 */
#include "platform/notifications.h"

#include <cmath>
#include <exception>

#include "engine/core/log.h"

namespace pv {

void NotificationScheduler::initialize(bool cancelPending) {
  if (cancelPending) cancelAll();
}

void NotificationScheduler::send(std::string_view title, std::string_view text, double delaySeconds,
                                 std::string_view smallIcon, std::string_view largeIcon, std::string_view customData) {
  schedule({std::string(title), std::string(text), delaySeconds, 0.0, std::string(smallIcon), std::string(largeIcon),
            std::string(customData)});
}

void NotificationScheduler::sendRepeating(std::string_view title, std::string_view text, double delaySeconds,
                                          double repeatSeconds, std::string_view smallIcon, std::string_view largeIcon,
                                          std::string_view customData) {
  // Negating the comparison also catches NaN, which then becomes 60 s; an infinite interval passes
  // here and is refused by schedule().
  if (!(repeatSeconds > 0)) {
    // A repeating request must repeat; 0 (or a broken value) is not "once".
    log::warn("notifications: \"{}\" asked to repeat every {} s; repeating every {} s instead", title, repeatSeconds,
              kMinRepeatSeconds);
    repeatSeconds = kMinRepeatSeconds;
  }
  schedule({std::string(title), std::string(text), delaySeconds, repeatSeconds, std::string(smallIcon),
            std::string(largeIcon), std::string(customData)});
}

void NotificationScheduler::schedule(LocalNotification n) {
  // Tested before the range corrections, because NaN fails each comparison below and would reach
  // add() unchanged.
  if (!std::isfinite(n.delaySeconds) || !std::isfinite(n.repeatSeconds)) {
    log::warn("notifications: \"{}\" has no usable delay ({} s, repeat {} s); not scheduled", n.title, n.delaySeconds,
              n.repeatSeconds);
    return;
  }
  if (n.delaySeconds < 0) n.delaySeconds = 0;
  if (n.repeatSeconds < 0) n.repeatSeconds = 0;
  // A repeat of exactly 0 is left alone, since it means once; 30 becomes 60.
  if (n.repeatSeconds > 0 && n.repeatSeconds < kMinRepeatSeconds) {
    log::warn("notifications: \"{}\" would repeat every {} s; repeating every {} s instead", n.title, n.repeatSeconds,
              kMinRepeatSeconds);
    n.repeatSeconds = kMinRepeatSeconds;
  }
  // The observer receives the corrected values, and an exception from it is swallowed so that the
  // notification is still added.
  if (observer_) {
    try {
      observer_(n);
    } catch (const std::exception& e) {
      log::warn("notifications: observer failed: {}", e.what());
    } catch (...) {
      log::warn("notifications: observer failed");
    }
  }
  add(n);
}

}  // namespace pv
