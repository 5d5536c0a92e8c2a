// Shared helpers for the store tests: a fresh temporary folder per test and a log catcher.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"

namespace pvtest {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pv-store-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in the buffer it is given, so it needs the string's own
    // writable storage, and path_ can take the name only after the call.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
  }
  ~TempDir() {
    // With an error_code, a failed removal is ignored instead of throwing out of the destructor,
    // which would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  /// Names in the folder that start with `prefix`.
  std::vector<std::string> namesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(path_)) {
      std::string n = e.path().filename().string();
      if (n.rfind(prefix, 0) == 0) out.push_back(n);
    }
    // A directory iterator gives names in no fixed order; sorting lets a test compare the whole
    // list.
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::string path_;
};

/// Collects warnings and errors while alive.
class LogCatcher {
 public:
  LogCatcher() {
    // The sink holds this, so the destructor has to unhook it before `lines` is gone.
    pv::log::setSink([this](pv::log::Level l, std::string_view m) {
      if (l >= pv::log::Level::Warn) lines.emplace_back(std::string(pv::log::levelName(l)) + ": " + std::string(m));
    });
  }
  ~LogCatcher() { pv::log::setSink(nullptr); }
  bool any(const std::string& level) const {
    for (auto& l : lines)
      if (l.rfind(level + ":", 0) == 0) return true;
    return false;
  }
  std::vector<std::string> lines;
};

struct StoreTest : ::testing::Test {
  TempDir dir;
  // Reads dir, so dir has to stay declared above it: members are initialised in declaration order.
  std::string dbPath = dir.file("prefs.db");
  std::unique_ptr<pv::PrefStore> open(pv::PrefStoreOptions o = {}) { return pv::PrefStore::open(dbPath, o); }
};

}  // namespace pvtest
