// A won level survives the game being closed: the real binary, headless, run twice on one data
// folder. The first run wins level 1 with the bot and is closed at once after the win, or in the
// middle of the bonus shots; the second run finds the level's stars on the map and the reward in
// the player's coins and stars.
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

namespace quitwin {

std::string program() {
  if (const char* env = std::getenv("POPVALE_BIN"); env && *env) return env;
  return (fs::read_symlink("/proc/self/exe").parent_path() / "popvale").string();
}

std::vector<nlohmann::json> readTrace(const fs::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream f(file);
  std::string line;
  while (std::getline(f, line)) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded()) out.push_back(std::move(j));
  }
  return out;
}

// Level 1 from the map, played by the bot to its end (the riddle before it counted as passed).
constexpr const char* kWinLevelOne = R"({"prefs": {"success": 1}}
{"until": {"scene": "map"}, "timeout": 10}
{"click": "Marker1"}
{"click": "MenuPlay/Play"}
{"until": {"state": "Playing"}, "timeout": 30}
{"autoplay": true}
)";

struct QuitAfterWin : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("popvale-quit-win-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  /// One run on the shared data folder; its trace is `name`.jsonl. The exit status.
  int run(const std::string& name, const std::string& script, const std::string& extra = "") {
    std::ofstream(dir / (name + ".script")) << script;
    std::string cmd = "'" + program() + "' --headless --seed 3 --data-dir '" + (dir / "data").string() + "' --assets '" +
                      testenv::shippedAssets() + "' --script '" + (dir / (name + ".script")).string() + "' --trace '" +
                      (dir / (name + ".jsonl")).string() + "' " + extra + " > '" + (dir / (name + ".out")).string() +
                      "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string output(const std::string& name) {
    std::ifstream f(dir / (name + ".out"));
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  /// The next start: the map's dump, which holds the economy and every preference.
  nlohmann::json nextStart() {
    EXPECT_EQ(run("next", R"({"until": {"scene": "map"}, "timeout": 10}
{"dump": "next"}
)"),
              0)
        << output("next");
    for (const auto& j : readTrace(dir / "next.jsonl"))
      if (j["ev"] == "dump") return j;
    ADD_FAILURE() << "the next start wrote no dump";
    return {};
  }
  /// The level is on the map with its stars, and its reward is in the economy, paid once.
  void expectWinKept(const nlohmann::json& dump) {
    ASSERT_TRUE(dump.contains("prefs"));
    const auto& prefs = dump["prefs"];
    ASSERT_TRUE(prefs.contains("Level.001.StarsCount")) << "the won level has no stars on the map";
    const int stars = prefs["Level.001.StarsCount"];
    EXPECT_GE(stars, 1);
    EXPECT_TRUE(prefs.contains("Score1"));
    const auto [addStars, coins] = pv::LevelCompleteWindow::payout(stars);
    const int firstLaunchCoins = 1000;
    EXPECT_EQ(dump["Gems"], firstLaunchCoins + coins);
    EXPECT_EQ(prefs["Gems"], firstLaunchCoins + coins);
    EXPECT_EQ(dump["Stars"], addStars);
    EXPECT_FALSE(prefs.contains("LevelRewardOwed")) << "nothing is owed any more";
  }
};

TEST_F(QuitAfterWin, QuittingAtOnceAfterTheWinKeepsItsStarsAndCoins) {
  ASSERT_TRUE(fs::exists(program())) << program();
  ASSERT_EQ(run("win", std::string(kWinLevelOne) + "{\"quit\": true}\n"), 0) << output("win");
  // The bot's shots are in the trace, each where the aim line said it would settle.
  int shots = 0;
  for (const auto& j : readTrace(dir / "win.jsonl"))
    if (j["ev"] == "shot") {
      ++shots;
      EXPECT_EQ(j["aim"].size(), 2u);
      EXPECT_EQ(j["predicted"], j["landed"]) << j.dump();
      EXPECT_TRUE(j["colour"].is_string());
      EXPECT_GE(j["moves_left"].get<int>(), 0);
    }
  EXPECT_GE(shots, 1);
  expectWinKept(nextStart());
}

TEST_F(QuitAfterWin, ClosingTheGameDuringTheBonusShotsKeepsTheWin) {
  ASSERT_TRUE(fs::exists(program())) << program();
  // A first run on a folder of its own finds when the win begins; a run is repeatable for a seed
  // and a script, so the real run is stopped 2.5 s after it: past the banner, among the bonus shots.
  const fs::path data = dir / "data";
  ASSERT_EQ(run("probe", kWinLevelOne), 0) << output("probe");
  double winAt = -1;
  for (const auto& j : readTrace(dir / "probe.jsonl"))
    if (j["ev"] == "state" && j["to"] == "WinProccess") winAt = j["t"];
  ASSERT_GE(winAt, 0.0) << "the bot won level 1";
  fs::remove_all(data);

  ASSERT_EQ(run("win", kWinLevelOne, "--seconds " + std::to_string(winAt + 2.5)), 0) << output("win");
  std::string last;
  int bonusShots = 0;
  bool won = false;
  for (const auto& j : readTrace(dir / "win.jsonl")) {
    if (j["ev"] == "state") last = j["to"];
    won = won || last == "WinProccess";
    if (won && j["ev"] == "sound" && j["clip"] == "bubble_cannon") ++bonusShots;
  }
  ASSERT_EQ(last, "WinProccess") << "the run ended during the win sequence";
  ASSERT_GE(bonusShots, 1) << "the bonus shots had begun";
  expectWinKept(nextStart());
}

}  // namespace quitwin
