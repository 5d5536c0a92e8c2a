// Desktop browser: hands the address to the desktop's URL handler, xdg-open, started directly with
// an argument vector (posix_spawnp; no shell ever sees the address) and not waited for: a small
// thread reaps it when it ends. With `launchPrograms` false (headless runs, tests) the address is
// only logged. Main thread only.
#pragma once
#include <string>

#include "platform/browser.h"

namespace pv {

class DesktopBrowser : public Browser {
 public:
  explicit DesktopBrowser(bool launchPrograms = true) : launch_(launchPrograms) {}

  /// The URL handler, looked up in PATH unless it holds a '/'.
  std::string program = "xdg-open";
  /// Waits for the handler to end (tests); the game never waits.
  bool waitForExit = false;

 protected:
  bool launch(const std::string& url) override;

 private:
  bool launch_;
};

}  // namespace pv
