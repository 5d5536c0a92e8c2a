// `PlatformPump`: lets the outside services see time pass while the game runs: about once a second
// of real time it asks the notification scheduler to show what is due. One lives for the run (it
// survives scene loads); ensure() makes it in a scene that has none. Main thread only.
#pragma once
#include "engine/object/component.h"

namespace pv {

class Scene;

class PlatformPump : public Component {
 public:
  inline static Ref<PlatformPump> Instance;
  static constexpr const char* kObjectName = "PlatformServices";
  /// Real seconds between two polls.
  static constexpr double kPollSeconds = 1.0;

  /// `Instance`, or a new surviving root object made in `scene`.
  static PlatformPump& ensure(Scene& scene);

 protected:
  void onWake() override;
  void onFrame() override;
  void onAppFocus(bool focused) override;
  void onDestroy() override;

 private:
  double sincePoll_ = 0;
};

}  // namespace pv
