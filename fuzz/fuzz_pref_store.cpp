// libFuzzer target for the preference store: the input becomes the store file (and optionally its
// write-ahead log), which is then opened, read, written, saved and reopened. The store must never
// crash, and a save that reported success must read back after a reopen.
//
// Input layout: byte 0 bit 0 set = the rest is split into main file and log at the offset given by
// bytes 1-2 (little endian, modulo the rest's length); otherwise the rest is the main file.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/pref_store.h"

namespace {

const std::string& workDir() {
  static const std::string dir = [] {
    std::string t = (std::filesystem::temp_directory_path() / "pv-fuzz-prefs-XXXXXX").string();
    if (!mkdtemp(t.data())) abort();
    return t;
  }();
  return dir;
}

void clearDir(const std::string& dir) {
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(e.path(), ec);
}

void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Every damaged input logs a warning; the console would drown the fuzzer's own output. The sink
  // is left empty, so nothing at all is printed.
  pv::log::setConsoleLevel(static_cast<pv::log::Level>(int(pv::log::Level::Error) + 1));
  if (size < 3) return 0;
  const std::string& dir = workDir();
  clearDir(dir);
  const std::string path = dir + "/prefs.db";

  std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  if ((data[0] & 1) && !rest.empty()) {
    size_t cut = (size_t(data[1]) | size_t(data[2]) << 8) % rest.size();
    pv::writeFileAtomic(path, rest.substr(0, cut));
    pv::writeFileAtomic(path + "-wal", rest.substr(cut));
  } else {
    pv::writeFileAtomic(path, rest);
  }

  std::string firstKey;
  bool saved = false;
  pv::PrefStore::Backing backing;
  {
    auto s = pv::PrefStore::open(path);
    backing = s->backing();
    for (const auto& e : s->entries()) {
      check(s->has(e.key));
      (void)s->getInt(e.key, 1);
      (void)s->getFloat(e.key, 1.f);
      (void)s->getString(e.key, "d");
      if (firstKey.empty()) firstKey = e.key;
    }
    if (!firstKey.empty()) s->deleteKey(firstKey);
    s->setInt("fuzz.int", int32_t(size));
    s->setString("fuzz.text", rest.substr(0, 64));
    saved = s->save();
  }
  auto s = pv::PrefStore::open(path);
  if (backing == pv::PrefStore::Backing::File && saved) {
    check(s->backing() == pv::PrefStore::Backing::File);
    check(s->getInt("fuzz.int") == int32_t(size));
    check(s->getString("fuzz.text") == rest.substr(0, 64));
    check(firstKey.empty() || firstKey.starts_with("fuzz.") || !s->has(firstKey));
  }
  return 0;
}
