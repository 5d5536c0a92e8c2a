// Installs the desktop implementations of the outside services into platform(): the house adverts
// with their overlay, the notification scheduler (file in the data folder, shown through the
// desktop's notification service), the rate-the-game dialog and the browser. Every advert request
// and result becomes an `ad` trace event (kind, result) and every scheduled notification a
// `notification` event (title, text, delay, repeat; seconds).
//
// After every scene load it makes sure the run's ads hook (`InterstitialAds`, which asks for the banner)
// and the service pump (`PlatformPump`) exist; both survive later loads. While the application is
// paused (no frame hook runs), the engine's paused phase polls the notification scheduler instead,
// about once a second of the host's time.
//
// Headless runs start no programs and talk to no desktop service: due notifications and opened
// addresses are written to the log. Call once, after the host is set up and before the first scene
// loads; the trace must outlive the run. Main thread only.
#pragma once
#include <string>

namespace pv {

class Engine;
class Trace;

struct DesktopServiceOptions {
  std::string dataDir;   // where notifications.json lives ("" keeps notifications in memory)
  bool headless = false;
};

void installDesktopServices(Engine& engine, Trace& trace, const DesktopServiceOptions& options);

}  // namespace pv
