// `{"autoplay": true}` through the program's own path: the command line, the host's script runner
// and trace, the scenes as the program registers them, and a shipped level.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay_sweep.h"
#include "app/popvale_main.h"
#include "controller/controller_fixture.h"

namespace {
namespace fs = std::filesystem;

// Runs the whole program in-process on a directory of its own: `run` writes the script there and
// starts the program, which leaves its trace beside it, and `events` reads that trace. So `events`
// has something to return only after `run`.
struct AutoplayProgram : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // files.
    dir = fs::temp_directory_path() / ("popvale-autoplay-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run that ended before TearDown may have left under the same name,
    // such as an old trace.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  /// Runs `popvale --headless --seed 3 --data-dir D --script S --trace T` plus `extra`.
  int run(const std::string& script, std::vector<std::string> extra) {
    // The stream is a temporary that closes at the end of this statement, so the script is
    // completely on disk before the program opens it.
    std::ofstream(dir / "script.jsonl") << script;
    std::vector<std::string> args = {"popvale", "--headless", "--seed", "3", "--data-dir", (dir / "data").string(),
                                     "--script", (dir / "script.jsonl").string(), "--trace", (dir / "trace.jsonl").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, so nothing may be added to `args` from here
    // on; `extra` went in before for that reason.
    for (std::string& a : args) argv.push_back(a.data());
    return popvale::runMain(int(argv.size()), argv.data());
  }
  std::vector<nlohmann::json> events(const std::string& ev) {
    std::vector<nlohmann::json> out;
    std::ifstream f(dir / "trace.jsonl");
    std::string line;
    while (std::getline(f, line)) {
      // Parsing without exceptions turns a broken line into a discarded value, which is skipped.
      // An object without "ev" gives null there, which matches no name.
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (!j.is_discarded() && j["ev"] == ev) out.push_back(j);
    }
    return out;
  }
};

TEST_F(AutoplayProgram, PlaysTheLevelToItsEndAndTheTraceShowsTheStates) {
  // The dump is the second step of the script, so its state tells when the runner moved on: had it
  // not waited for the bot, the dump would show a state from the middle of play.
  ASSERT_EQ(run("{\"autoplay\": true}\n{\"dump\": \"after\"}\n", {"--scene", "game", "--level", "1"}), 0);
  std::vector<std::string> to;
  for (auto& s : events("state")) to.push_back(s["to"].get<std::string>());
  ASSERT_FALSE(to.empty());
  auto seen = [&](const char* name) { return std::find(to.begin(), to.end(), name) != to.end(); };
  EXPECT_TRUE(seen("Playing"));
  EXPECT_TRUE(seen("BlockedGame")) << "the bot shot";
  const std::string& last = to.back();
  // Winning is not required here; any state in which a level can come to its end will do.
  EXPECT_TRUE(last == "WinMenu" || last == "OutOfMoves" || last == "PreFailed" || last == "GameOver") << last;
  auto dumps = events("dump");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["state"], last) << "the script went on once the level had ended";
  bool told = false;
  for (auto& l : events("log"))
    if (l["message"].get<std::string>().rfind("autoplay: level 1 ", 0) == 0) told = true;
  EXPECT_TRUE(told) << "the bot writes its result to the log";
}

TEST_F(AutoplayProgram, OutsideALevelTheStepFails) {
  // A failed script step ends the program with exit code 3, and the reason is in the trace as an
  // error event.
  EXPECT_EQ(run("{\"autoplay\": true}\n", {"--scene", "menu"}), 3);
  auto errors = events("error");
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back()["message"].get<std::string>().find("autoplay plays a bubble level"), std::string::npos)
      << errors.back().dump();
}

TEST_F(AutoplayProgram, TheSweepPlaysEveryLevelAndSaysWhichWereWon) {
  const fs::path assets = dir / "assets";
  // The sweep gets an asset tree of its own, with the shipped items and settings but only the
  // levels written below, so changes to the shipped levels cannot alter the result.
  fs::create_directories(assets / "Levels");
  fs::create_directories(assets / "data");
  for (const char* f : {"items.json", "settings.json"})
    fs::copy_file(fs::path(ctrltest::shippedAssets()) / "data" / f, assets / "data" / f);
  ctrltest::LevelSpec easy;
  easy.rows = {{1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3}, {2, 2, 3, 3, 1, 12, 2, 2, 3, 3, 1}};
  easy.moves = 15;
  easy.star1 = 20;
  ctrltest::LevelSpec beyond = easy;  // the first star is out of reach: it cannot be won
  beyond.moves = 3;
  beyond.star1 = 1000000;
  beyond.star2 = 2000000;
  beyond.star3 = 3000000;
  std::ofstream(assets / "Levels" / "1.txt") << ctrltest::levelText(easy);
  std::ofstream(assets / "Levels" / "2.txt") << ctrltest::levelText(beyond);
  std::ofstream(assets / "Levels" / "4.txt") << ctrltest::levelText(easy);  // after a gap: not reached

  popvale::Options o;
  o.seed = 5;
  std::ostringstream out;
  // The return value is 1 as soon as one level played was not won, and 0 when all were, as in the
  // second sweep below.
  EXPECT_EQ(popvale::runAutoplaySweep(o, assets.string(), out), 1) << "a level was not won";
  const std::string text = out.str();
  EXPECT_NE(text.find("level   1  won      moves"), std::string::npos) << text;
  EXPECT_NE(text.find("level   2  lost     moves   3/3"), std::string::npos) << text;
  EXPECT_EQ(text.find("level   4"), std::string::npos) << text;
  // Two levels were played and one was won. Level 4 is missing from the total as well as from the
  // lines.
  EXPECT_NE(text.find("1-10: 1/2  all: 1/2"), std::string::npos) << text;

  // Choosing a level limits the sweep to it; the seed stays at 5 so that the two runs can be
  // compared.
  o.level = 1;
  std::ostringstream one;
  EXPECT_EQ(popvale::runAutoplaySweep(o, assets.string(), one), 0) << "level 1 alone is won";
  EXPECT_EQ(one.str().find("level   2"), std::string::npos) << one.str();
  // The bot's own part of the line; the win sequence's bonus score is the game's.
  EXPECT_NE(one.str().find(out.str().substr(0, out.str().find("score"))), std::string::npos)
      << "the same seed plays the level the same way:\n" << out.str() << one.str();
}

}  // namespace
