// The desktop's rate-the-game popup: a dialog over the running scene ("RatePopup", a canvas just
// below the adverts) with five stars that pop in one after another, a line of text and two buttons:
// "RateNow" opens the game's website (website.h) and closes the dialog, "RateLater" only closes it.
// The dialog belongs to the scene it was shown in; a second show while it is up does nothing.
// Main thread only.
#pragma once
#include <vector>

#include "engine/object/component.h"
#include "platform/rate_popup.h"

namespace pv {

class Engine;

/// Shows the dialog in the active scene of the engine that runs (nothing without one).
class DesktopRatePopup : public RatePopup {
 public:
  void show() override;
};

class RateDialog : public Component {
 public:
  inline static Ref<RateDialog> Instance;
  static constexpr const char* kObjectName = "RatePopup";
  static constexpr int kSortingOrder = 29000;

  /// Builds the dialog in `scene` (or returns the one that is up).
  static RateDialog& open(Scene& scene);

  void rateNow();
  void rateLater();

 protected:
  void onWake() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void build();
  void close();
  std::vector<ObjectHandle> stars_;
  double shownFor_ = 0;
};

}  // namespace pv
