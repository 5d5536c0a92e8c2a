/*
 * Counts the delivered events whose full name equals the one given.
 */
#include "platform/analytics_fake.h"

#include <algorithm>

namespace pv {

int FakeAnalytics::count(std::string_view name) const {
  return int(std::count(events_.begin(), events_.end(), name));
}

}  // namespace pv
