// Analytics for tests: keeps every delivered event name, in order.
#pragma once
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace pv {

class FakeAnalytics : public AnalyticsReporter {
 public:
  const std::vector<std::string>& events() const { return events_; }
  /// How many times `name` was reported.
  int count(std::string_view name) const;
  void clear() { events_.clear(); }

 protected:
  void deliver(std::string_view eventName) override { events_.emplace_back(eventName); }

 private:
  std::vector<std::string> events_;
};

}  // namespace pv
