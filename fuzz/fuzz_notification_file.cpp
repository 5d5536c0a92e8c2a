// libFuzzer target for the readers of the local-notification file and of "SessionTime": any bytes
// must parse without a crash; whatever entries survive the reader must write back and read again to
// the same entries, and a packed date that parses must print back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "platform/notifications_desktop.h"
#include "platform/session_time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    pv::log::setConsoleLevel(pv::log::Level::Error);
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);

  std::vector<std::string> problems;
  auto entries = pv::parseNotificationFile(text, problems);
  std::vector<std::string> again;
  auto back = pv::parseNotificationFile(pv::notificationFileText(entries), again);
  if (!again.empty() || back.size() != entries.size()) abort();
  for (size_t i = 0; i < back.size(); ++i)
    if (back[i].due != entries[i].due || back[i].repeat != entries[i].repeat) abort();

  if (auto d = pv::parsePackedDate(text)) {
    std::string printed = pv::packedDateText(*d);
    auto reparsed = pv::parsePackedDate(printed);
    if (!reparsed || !(*reparsed == *d)) abort();
    (void)pv::formatDate(*d);
  }
  return 0;
}
