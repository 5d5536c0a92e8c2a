// Notifications for tests: keeps every checked request, in order, and counts withdrawals.
#pragma once
#include <vector>

#include "platform/notifications.h"

namespace pv {

class FakeNotifications : public NotificationScheduler {
 public:
  /// Requests since the last withdrawal (what a device would still hold).
  const std::vector<LocalNotification>& pending() const { return pending_; }
  /// Every request ever made, withdrawn or not.
  const std::vector<LocalNotification>& sent() const { return sent_; }
  int cancellations() const { return cancellations_; }

 protected:
  void add(const LocalNotification& n) override {
    pending_.push_back(n);
    sent_.push_back(n);
  }
  void cancelAll() override {
    pending_.clear();
    ++cancellations_;
  }

 private:
  std::vector<LocalNotification> pending_, sent_;
  int cancellations_ = 0;
};

}  // namespace pv
