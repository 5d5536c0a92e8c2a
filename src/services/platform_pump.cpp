#include "services/platform_pump.h"

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "platform/services.h"

namespace pv {

PlatformPump& PlatformPump::ensure(Scene& scene) {
  if (Instance) return *Instance;
  return scene.createObject(kObjectName).addComponent<PlatformPump>();
}

void PlatformPump::onWake() {
  if (Instance && Instance.get() != this) {
    scene().destroy(&object());
    return;
  }
  Instance = this;
  scene().dontDestroyOnLoad(&object());
}

void PlatformPump::onDestroy() {
  if (Instance.get() == this) Instance = {};
}

void PlatformPump::onFrame() {
  if (Instance.get() != this) return;
  sincePoll_ += scene().engine().time().realDeltaTime;
  if (sincePoll_ < kPollSeconds) return;
  sincePoll_ = 0;
  platform().notifications->poll();
}

void PlatformPump::onAppFocus(bool focused) {
  // Coming back to the window is when a reminder that came due in the background matters most.
  if (focused && Instance.get() == this) platform().notifications->poll();
}

}  // namespace pv
