#include "platform/services.h"

#include "platform/analytics_fake.h"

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
  return s;
}

void resetPlatform() { store() = PlatformServices{}; }

}  // namespace pv
