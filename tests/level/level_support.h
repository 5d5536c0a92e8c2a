// Shared pieces of the level tests: a small item table, a memory preference store, a temporary
// assets folder, log capture and the path of the shipped assets.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "level/item_kind.h"
#include "level/level_record.h"

namespace pvtest {

namespace fs = std::filesystem;

// Codes of the test table: 1-6 the six colours, then one kind of each special sort.
enum TestCode : int {
  kEmpty = 0,
  kBlue = 1, kGreen = 2, kRed = 3, kViolet = 4, kYellow = 5, kOrange = 6,
  kRandom = 7,      // Simple, colour random
  kStone = 8,       // Simple, Unbreakable
  kRotRed = 9,      // Rotation, RED
  kExtraBlue = 10,  // Extra FIRE, BLUE
  kShellGreen = 11, // Breakable, GREEN
  kPetRed = 12,     // Cub, RED
  kPetRandom = 13,  // Cub, random
  kPetBlue = 14,    // Cub, BLUE
  kTableLength = 15,
};

inline pv::ItemKindTable testTable() {
  using pv::ItemColor;
  using pv::ItemTypes;
  std::vector<pv::ItemKind> kinds;
  auto add = [&](int code, ItemColor c, ItemTypes t) {
    pv::ItemKind k("sprite" + std::to_string(code), c, t);
    k.code = code;
    k.name = "k" + std::to_string(code);
    kinds.push_back(k);
  };
  add(kEmpty, ItemColor::None, ItemTypes::Simple);
  for (int c = 1; c <= 6; ++c) add(c, static_cast<ItemColor>(c), ItemTypes::Simple);
  add(kRandom, ItemColor::random, ItemTypes::Simple);
  add(kStone, ItemColor::Unbreakable, ItemTypes::Simple);
  add(kRotRed, ItemColor::RED, ItemTypes::Rotation);
  add(kExtraBlue, ItemColor::BLUE, ItemTypes::Extra);
  add(kShellGreen, ItemColor::GREEN, ItemTypes::Breakable);
  add(kPetRed, ItemColor::RED, ItemTypes::Cub);
  add(kPetRandom, ItemColor::random, ItemTypes::Cub);
  add(kPetBlue, ItemColor::BLUE, ItemTypes::Cub);
  return pv::ItemKindTable(std::move(kinds));
}

/// Records every log message while it lives.
class LogCapture {
 public:
  LogCapture() {
    pv::log::setSink([this](pv::log::Level l, std::string_view m) { lines.emplace_back(l, std::string(m)); });
  }
  ~LogCapture() { pv::log::setSink(nullptr); }
  int count(pv::log::Level l, const std::string& msg) const {
    int n = 0;
    for (auto& [lv, m] : lines) n += (lv == l && m == msg);
    return n;
  }
  bool anyContaining(pv::log::Level l, const std::string& part) const {
    for (auto& [lv, m] : lines)
      if (lv == l && m.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::pair<pv::log::Level, std::string>> lines;
};

/// A preference store in memory, enough for the readers (which only read "OpenLevel").
class MemoryPrefs : public pv::PrefStore {
 public:
  int32_t getInt(std::string_view k, int32_t def) const override {
    auto it = v_.find(std::string(k));
    return it != v_.end() && std::holds_alternative<int32_t>(it->second) ? std::get<int32_t>(it->second) : def;
  }
  float getFloat(std::string_view k, float def) const override {
    auto it = v_.find(std::string(k));
    return it != v_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : def;
  }
  std::string getString(std::string_view k, std::string_view def) const override {
    auto it = v_.find(std::string(k));
    return it != v_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                             : std::string(def);
  }
  void setInt(std::string_view k, int32_t x) override { v_[std::string(k)] = x; }
  void setFloat(std::string_view k, float x) override { v_[std::string(k)] = x; }
  void setString(std::string_view k, std::string_view x) override { v_[std::string(k)] = std::string(x); }
  bool has(std::string_view k) const override { return v_.count(std::string(k)) > 0; }
  void deleteKey(std::string_view k) override { v_.erase(std::string(k)); }
  void deleteAll() override { v_.clear(); }
  Backing backing() const override { return Backing::Memory; }
  bool save() override { return true; }
  bool hasPending() const override { return false; }
  std::vector<Entry> entries() const override {
    std::vector<Entry> out;
    for (auto& [k, x] : v_) out.push_back({k, x});
    return out;
  }
  void setSaveObserver(std::function<void()>) override {}

 private:
  std::map<std::string, Value> v_;
};

/// A fresh folder under the system's temporary directory, removed with its contents at the end.
class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    path_ = fs::temp_directory_path() /
            ("popvale-level-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  void write(const std::string& rel, const std::string& text) const {
    fs::path p = path_ / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

 private:
  fs::path path_;
};

/// The shipped assets: $POPVALE_ASSETS, or the assets folder of the source tree.
inline fs::path shippedAssets() {
  if (const char* env = std::getenv("POPVALE_ASSETS"); env && *env) return env;
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

/// Every test starts from a fresh LevelRecord with the test item table.
class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::LevelRecord::resetForTests();
    pv::LevelRecord::setItemKinds(testTable());
  }
  void TearDown() override { pv::LevelRecord::resetForTests(); }
};

/// "MODE 2" and the grid rows given, one line each.
inline std::string level(std::initializer_list<std::string> lines) {
  std::string s;
  for (auto& l : lines) s += l + "\n";
  return s;
}

}  // namespace pvtest
