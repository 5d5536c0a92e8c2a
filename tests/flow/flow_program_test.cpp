// The shipped program end to end: the real binary, headless, on a fresh data folder. Level 1 from
// the map with the bot, leaving the level-complete window for the map at once: the trace and the
// final dump show the level started, the window's draw, the stars kept and the coins paid. And a new
// player's first tap: marker 1 opens the first riddle, whose win leads straight into level 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/game_test_env.h"
#include "ui/windows/level_complete_window.h"

namespace fs = std::filesystem;

namespace {

/// POPVALE_BIN when the test runner sets it, else the program beside this test program.
std::string flowProgram() {
  if (const char* env = std::getenv("POPVALE_BIN"); env && *env) return env;
  return (fs::read_symlink("/proc/self/exe").parent_path() / "popvale").string();
}

std::vector<nlohmann::json> flowTrace(const fs::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream f(file);
  std::string line;
  while (std::getline(f, line)) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << line;
    if (!j.is_discarded()) out.push_back(std::move(j));
  }
  return out;
}

struct FlowProgram : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("popvale-flow-program-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  int run(const std::string& script) {
    std::ofstream(dir / "script.jsonl") << script;
    std::string cmd = "'" + flowProgram() + "' --headless --seed 3 --data-dir '" + (dir / "data").string() +
                      "' --assets '" + testenv::shippedAssets() + "' --script '" + (dir / "script.jsonl").string() +
                      "' --trace '" + (dir / "trace.jsonl").string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(FlowProgram, LevelOneFromTheMapAndBackPaysItsStars) {
  ASSERT_TRUE(fs::exists(flowProgram())) << flowProgram();
  const int rc = run(R"({"prefs": {"success": 1}}
{"until": {"scene": "map"}, "timeout": 10}
{"click": "Marker1"}
{"click": "MenuPlay/Play"}
{"until": {"state": "Playing"}, "timeout": 30}
{"autoplay": true}
{"click": "SpinSplashOn"}
{"click": "GoToMap"}
{"until": {"scene": "map"}, "timeout": 10}
{"dump": "end"}
)");
  ASSERT_EQ(rc, 0) << std::ifstream(dir / "out.txt").rdbuf();
  const auto trace = flowTrace(dir / "trace.jsonl");

  std::vector<std::string> analytics, scenes;
  const nlohmann::json* dump = nullptr;
  for (const auto& j : trace) {
    if (j["ev"] == "analytics") analytics.push_back(j["event"]);
    if (j["ev"] == "scene") scenes.push_back(j["name"]);
    if (j["ev"] == "dump") dump = &j;
  }
  auto reported = [&](const char* e) { return std::count(analytics.begin(), analytics.end(), e); };
  EXPECT_EQ(reported("playing level 1"), 1);
  EXPECT_EQ(reported("bubble_got_reward"), 1) << "the first window of a run draws no bonus";
  EXPECT_EQ(scenes, (std::vector<std::string>{"map", "game", "map"}));

  ASSERT_NE(dump, nullptr);
  EXPECT_EQ((*dump)["label"], "end");
  EXPECT_EQ((*dump)["scene"], "map");
  const auto& prefs = (*dump)["prefs"];
  ASSERT_TRUE(prefs.contains("Level.001.StarsCount"));
  const int stars = prefs["Level.001.StarsCount"];
  EXPECT_GE(stars, 1);
  // The window was left the moment it opened: its count-up had not ended, and still pays in full.
  const auto [addStars, coins] = pv::LevelCompleteWindow::payout(stars);
  const int firstLaunchCoins = 1000;
  EXPECT_EQ((*dump)["Gems"], firstLaunchCoins + coins);
  EXPECT_EQ(prefs["Gems"], firstLaunchCoins + coins) << "and the coins were stored";
  EXPECT_EQ((*dump)["Stars"], addStars);
}

TEST_F(FlowProgram, ANewPlayersFirstRiddleLeadsIntoLevelOne) {
  ASSERT_TRUE(fs::exists(flowProgram())) << flowProgram();
  const int rc = run(R"({"until": {"scene": "map"}, "timeout": 10}
{"click": "Marker1"}
{"until": {"scene": "riddle"}, "timeout": 10}
{"autoplay": true}
{"click": "Next"}
{"until": {"scene": "game"}, "timeout": 10}
{"dump": "end"}
)");
  ASSERT_EQ(rc, 0) << std::ifstream(dir / "out.txt").rdbuf();
  std::vector<std::string> analytics, scenes;
  const nlohmann::json* dump = nullptr;
  const auto trace = flowTrace(dir / "trace.jsonl");
  for (const auto& j : trace) {
    if (j["ev"] == "analytics") analytics.push_back(j["event"]);
    if (j["ev"] == "scene") scenes.push_back(j["name"]);
    if (j["ev"] == "dump") dump = &j;
  }
  auto reported = [&](const char* e) { return std::count(analytics.begin(), analytics.end(), e); };
  EXPECT_EQ(reported("tutorial_screen_1"), 1);
  EXPECT_EQ(reported("riddle1"), 1) << "the bot closed the intro";
  EXPECT_EQ(reported("riddle1_pass"), 1);
  EXPECT_EQ(reported("playing level 1"), 2) << "Next names the level twice";
  EXPECT_EQ(scenes, (std::vector<std::string>{"map", "riddle", "game"}));
  ASSERT_NE(dump, nullptr);
  EXPECT_EQ((*dump)["scene"], "game");
  const int firstLaunchCoins = 1000, riddleCoins = 80000;
  EXPECT_EQ((*dump)["Gems"], firstLaunchCoins + riddleCoins);
  EXPECT_EQ((*dump)["prefs"]["success"], 1);
  EXPECT_EQ((*dump)["prefs"]["OpenLevel"], 1);
}

}  // namespace
