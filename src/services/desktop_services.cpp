/*
 * Builds the desktop services and moves them into platform(), then hooks the engine for paused
 * polling and scene loads. Advert and notification observers are set first, while the concrete
 * types are still at hand. The callbacks keep raw pointers to the trace, engine and device clock,
 * which must therefore outlive them.
 */
#include "services/desktop_services.h"

#include <memory>

#include "engine/app/engine.h"
#include "engine/app/trace.h"
#include "platform/ads_desktop.h"
#include "platform/browser_desktop.h"
#include "platform/notifications_dbus.h"
#include "platform/notifications_desktop.h"
#include "platform/services.h"
#include "services/ad_overlay.h"
#include "services/interstitial_ads.h"
#include "services/platform_pump.h"
#include "services/rate_dialog.h"

namespace pv {

void installDesktopServices(Engine& engine, Trace& trace, const DesktopServiceOptions& options) {
  Trace* tr = &trace;
  PlatformServices& services = platform();

  auto ads = std::make_unique<DesktopAds>();
  ads->setObserver([tr](AdKind kind, std::string_view result) {
    tr->write("ad", {{"kind", adKindName(kind)}, {"result", std::string(result)}});
  });
  // Done while ads still owns the DesktopAds; the move below transfers ownership and leaves the
  // object's address unchanged.
  AdOverlay::attach(*ads);
  services.ads = std::move(ads);

  DeviceClock* device = &engine.deviceClock();
  std::unique_ptr<NotificationDisplay> display;
  if (options.headless)
    display = std::make_unique<LogNotificationDisplay>();
  else
    display = std::make_unique<DbusNotificationDisplay>();
  auto notifications =
      std::make_unique<DesktopNotifications>(options.dataDir, [device] { return device->now(); }, std::move(display));
  notifications->setObserver([tr](const LocalNotification& n) {
    tr->write("notification",
              {{"title", n.title}, {"text", n.text}, {"delay", n.delaySeconds}, {"repeat", n.repeatSeconds}});
  });
  services.notifications = std::move(notifications);

  services.rate = std::make_unique<DesktopRatePopup>();
  services.browser = std::make_unique<DesktopBrowser>(/*launchPrograms=*/!options.headless);

  // No frame hook runs while the application is paused, so the pump's polling stands still; a
  // reminder that comes due while the window is minimised still shows, as the phone would show it.
  Engine* e = &engine;
  // lastPoll starts one interval below zero so that a pausedTime of 0 already polls: 0 -
  // (-kPollSeconds) equals the interval and is not less than it. The lambda is mutable to keep
  // lastPoll between calls.
  engine.phases().whilePaused = [e, lastPoll = -PlatformPump::kPollSeconds]() mutable {
    const double t = e->time().pausedTime;
    if (t - lastPoll < PlatformPump::kPollSeconds) return;
    lastPoll = t;
    platform().notifications->poll();
  };

  // InterstitialAds::ensure creates nothing while an instance is registered, so repeated loads do
  // not pile up copies.
  engine.onSceneLoaded([](Scene& s) {
    PlatformPump::ensure(s);
    InterstitialAds::ensure(s);
  });
}

}  // namespace pv
