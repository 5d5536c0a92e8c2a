/*
 * Reads the system date for the device clock; refresh() re-reads it in system mode and keeps
 * offset_, so earlier advance() calls still count.
 */
#include "engine/loop/clock.h"

namespace pv {
namespace {
double systemSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

DeviceClock::DeviceClock() : base_(systemSeconds()) {}

void DeviceClock::refresh() {
  if (system_) {
    base_ = systemSeconds();
    followed_ = 0;
  }
}

}  // namespace pv
