/*
 * Holds the single set of services in a function-local static, and fills empty slots with fakes
 * whenever platform() is called.
 */
#include "platform/services.h"

#include "platform/ads_fake.h"
#include "platform/analytics_fake.h"
#include "platform/browser_fake.h"
#include "platform/notifications_fake.h"

namespace pv {
namespace {
PlatformServices& store() {
  static PlatformServices s;
  return s;
}
}  // namespace

PlatformServices& platform() {
  PlatformServices& s = store();
  if (!s.analytics) s.analytics = std::make_unique<FakeAnalytics>();
  if (!s.ads) s.ads = std::make_unique<FakeAds>();
  if (!s.notifications) s.notifications = std::make_unique<FakeNotifications>();
  if (!s.rate) s.rate = std::make_unique<FakeRatePopup>();
  if (!s.browser) s.browser = std::make_unique<FakeBrowser>();
  return s;
}

// Destroys the installed services, so pointers to them dangle; the next platform() call makes the
// fakes.
void resetPlatform() { store() = PlatformServices{}; }

}  // namespace pv
