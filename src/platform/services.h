// The outside services the game reaches (analytics now; adverts, notifications, the rate popup,
// the browser and sharing join later), one set per run. The program installs the desktop
// implementations; tests install fakes. Until something is installed, a fake analytics reporter
// records events, so game code can always report.
#pragma once
#include <memory>

#include "platform/analytics.h"

namespace pv {

struct PlatformServices {
  std::unique_ptr<AnalyticsReporter> analytics;
};

/// The run's services. Main thread only.
PlatformServices& platform();
/// Replaces every service with the default fakes (fresh state for a test).
void resetPlatform();

}  // namespace pv
