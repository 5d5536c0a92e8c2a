// Analytics: each event becomes one JSON line that parses back to the same name, whatever bytes
// the name holds; the observer sees every event; a reporter that cannot write keeps the game going.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/analytics_desktop.h"
#include "platform/analytics_fake.h"

namespace fs = std::filesystem;

namespace {

// Owns a fresh folder and removes it with its contents at the end. A copy would delete the same
// folder early, so pass it by reference. Declare it before the reporters that write into it.
struct TempDir {
  std::string path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "pv-analytics-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
    // buffer.
    if (!mkdtemp(t.data())) throw std::runtime_error("mkdtemp failed");
    path = t;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code form reports failure without throwing; an exception leaving a destructor
    // would end the whole test program.
    fs::remove_all(path, ec);
  }
};

// Splits at each newline byte, so a raw newline inside an event name would show up as an extra
// line. A file that cannot be opened gives an empty list.
std::vector<std::string> lines(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(DesktopAnalytics, EveryEventIsOneParsableLine) {
  TempDir d;
  int64_t now = 1700000000;
  // Each call returns the time and then moves it on by one second. Event i therefore carries
  // 1700000000 + i, which holds only if report() reads the clock once per event.
  pv::DesktopAnalytics a(d.path, [&] { return now++; });
  EXPECT_EQ(a.path(), d.path + "/analytics.jsonl");
  struct Case {
    std::string name;
    std::string readBack;  // invalid UTF-8 reads back with U+FFFD in place of the bad bytes
  } cases[] = {
      {"village_built", "village_built"},
      {"", ""},
      {"say \"hi\"\nsecond line\r\t\\", "say \"hi\"\nsecond line\r\t\\"},
      {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
      {"bad \xff\xc3 utf8", "bad \xef\xbf\xbd\xef\xbf\xbd utf8"},
      {"ünïcödé ★", "ünïcödé ★"},
  };
  for (auto& c : cases) a.report(c.name);

  std::vector<std::string> got = lines(a.path());
  // Six names must give six lines. The third name contains a newline; written unescaped, it would
  // make seven.
  ASSERT_EQ(got.size(), std::size(cases));
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    nlohmann::json j = nlohmann::json::parse(got[i]);
    EXPECT_EQ(j.at("event").get<std::string>(), cases[i].readBack);
    EXPECT_EQ(j.at("time").get<int64_t>(), 1700000000 + int64_t(i));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(got[i].rfind("{\"event\":", 0), 0u) << "event comes first";
  }
}

TEST(DesktopAnalytics, AppendsAcrossReporters) {
  TempDir d;
  // The temporary reporter is gone at the end of the statement, before the next one opens the same
  // file. Two lines at the end mean that the second appended and did not truncate.
  pv::DesktopAnalytics(d.path).report("first");
  pv::DesktopAnalytics(d.path).report("second");
  std::vector<std::string> got = lines(d.path + "/analytics.jsonl");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(got[1])["event"], "second");
  EXPECT_GT(nlohmann::json::parse(got[0])["time"].get<int64_t>(), 1600000000) << "system time by default";
}

TEST(DesktopAnalytics, AnUnwritableFolderWarnsOnceAndStillNotifiesTheObserver) {
  TempDir d;
  // This subfolder is never created, so each write fails.
  pv::DesktopAnalytics a(d.path + "/missing");
  std::vector<std::string> seen;
  a.setObserver([&](std::string_view e) { seen.emplace_back(e); });
  int warnings = 0;
  pv::log::setSink([&](pv::log::Level l, std::string_view) { warnings += l == pv::log::Level::Warn; });
  a.report("one");
  a.report("two");
  // The sink refers to a local variable, so it is taken out before the test returns.
  pv::log::setSink(nullptr);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}

TEST(Analytics, AThrowingObserverDoesNotEscapeReport) {
  pv::FakeAnalytics a;
  a.setObserver([](std::string_view) { throw std::runtime_error("trace is gone"); });
  EXPECT_NO_THROW(a.report("x"));
  // An empty observer is accepted and simply switches observing off.
  a.setObserver(nullptr);
  a.report("y");
  EXPECT_EQ(a.events(), (std::vector<std::string>{"x", "y"})) << "the event is delivered anyway";
}

TEST(Analytics, FakeRecordsInOrderAndObserverSeesTheSame) {
  pv::FakeAnalytics a;
  std::vector<std::string> seen;
  a.setObserver([&](std::string_view e) { seen.emplace_back(e); });
  pv::IAnalytics& i = a;
  for (const char* e : {"spin", "build", "spin"}) i.report(e);
  EXPECT_EQ(a.events(), (std::vector<std::string>{"spin", "build", "spin"}));
  EXPECT_EQ(seen, a.events());
  EXPECT_EQ(a.count("spin"), 2);
  a.clear();
  EXPECT_TRUE(a.events().empty());
}

}  // namespace
