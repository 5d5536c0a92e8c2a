// Collects the engine's log messages for the lifetime of the object.
#pragma once
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace pvtest {

class LogCapture {
 public:
  LogCapture() {
    // The sink keeps a pointer to this object, so the object must stay where it was built until
    // the destructor clears the sink. Copying is deleted because a copy's destructor would clear
    // the sink while the original still collects.
    pv::log::setSink([this](pv::log::Level l, std::string_view m) { entries.push_back({l, std::string(m)}); });
  }
  ~LogCapture() { pv::log::setSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int count(pv::log::Level l, const std::string& containing = {}) const {
    int n = 0;
    for (const auto& e : entries)
      if (e.level == l && e.text.find(containing) != std::string::npos) ++n;
    return n;
  }

  struct Entry {
    pv::log::Level level;
    std::string text;
  };
  std::vector<Entry> entries;
};

}  // namespace pvtest
