#include "platform/analytics.h"

#include <exception>

#include "engine/core/log.h"

namespace pv {
namespace {
template <class F>
void guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::warn("analytics {} failed: {}", what, e.what());
  } catch (...) {
    log::warn("analytics {} failed", what);
  }
}
}  // namespace

void AnalyticsReporter::report(std::string_view eventName) {
  // A broken observer (the trace) must not cost the event, nor a failed delivery the game.
  if (observer_) guarded("observer", [&] { observer_(eventName); });
  guarded("delivery", [&] { deliver(eventName); });
}

}  // namespace pv
