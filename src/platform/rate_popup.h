// The rate-the-game popup: the game asks it to show now, at a few fixed moments (a village level
// reached, a riddle passed); how it looks and what its buttons do is the platform's. Main thread only.
#pragma once
#include <functional>

namespace pv {

class RatePopup {
 public:
  virtual ~RatePopup() = default;
  /// Shows the popup now (again while it is up does nothing more).
  virtual void show() = 0;
};

/// For tests: counts the requests.
class FakeRatePopup : public RatePopup {
 public:
  int shows = 0;
  void show() override { ++shows; }
};

}  // namespace pv
