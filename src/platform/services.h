// The outside services the game reaches, one set per run: analytics, adverts, local notifications,
// the rate-the-game popup and the browser (sharing joins later). The program installs the desktop
// implementations; tests install fakes. Until something is installed, each service is a fake that
// records what it is asked, so game code can always call.
#pragma once
#include <memory>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/browser.h"
#include "platform/notifications.h"
#include "platform/rate_popup.h"

namespace pv {

struct PlatformServices {
  std::unique_ptr<AnalyticsReporter> analytics;
  std::unique_ptr<AdsProvider> ads;
  std::unique_ptr<NotificationScheduler> notifications;
  std::unique_ptr<RatePopup> rate;
  std::unique_ptr<Browser> browser;
};

/// The run's services, every one of them present. Main thread only.
PlatformServices& platform();
/// Replaces every service with the default fakes (fresh state for a test).
void resetPlatform();

}  // namespace pv
