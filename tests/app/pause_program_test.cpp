// The shipped program, headless, paused by its script: no game frame runs while the pause holds
// (the trace's game time and frame stand still) while the script goes on in the host's time, and the
// first pause of each run schedules the comeback reminder, 6 hours on a fresh data folder and 24
// hours in the next run on the same folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace pause_program_fx {

/// POPVALE_BIN when the test runner sets it, else the program beside this test program.
std::string pausedProgram() {
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("POPVALE_BIN"); env && *env) return env;
  // /proc/self/exe links to the running test binary, so the fallback needs Linux and both programs
  // in one directory.
  return (fs::read_symlink("/proc/self/exe").parent_path() / "popvale").string();
}

// Takes POPVALE_ASSETS from the environment first, else the path compiled in as
// POPVALE_SOURCE_ASSETS.
std::string shippedAssetsDir() {
  if (const char* env = std::getenv("POPVALE_ASSETS"); env && *env) return env;
  return POPVALE_SOURCE_ASSETS;
}

// Runs the real program as a child process in a scratch folder of its own. The data folder inside
// it is kept between run() calls of one test, so a second call acts as a later launch by the same
// player, while the script and the captured output are overwritten.
struct PausedProgram : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("popvale-paused-program-" + std::to_string(::getpid()));
    // Process ids are reused, and data left under the same name would make the first run look like
    // a second one, with a reminder after 24 hours instead of 6.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  /// One run on the shared data folder (headless, or in a window on SDL's dummy display); the
  /// trace's lines.
  std::vector<nlohmann::json> run(const std::string& script, int& status, bool windowed = false) {
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the program starts.
    std::ofstream(dir / "script.jsonl", std::ios::trunc) << script;
    const fs::path trace = dir / "trace.jsonl";
    // The driver variables have to stand before the program's name for the shell to pass them to
    // it. The quotes keep paths with spaces in one piece.
    std::string cmd = std::string(windowed ? "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " : "") + "'" +
                      pausedProgram() + "' " + (windowed ? "--mute" : "--headless") + " --seed 5 --data-dir '" +
                      (dir / "data").string() +
                      "' --assets '" + shippedAssetsDir() + "' --script '" + (dir / "script.jsonl").string() +
                      "' --trace '" + trace.string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
    int rc = std::system(cmd.c_str());
    // An exit status is never negative, so -1 marks a run that ended by a signal or could not be
    // started properly.
    status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::vector<nlohmann::json> out;
    std::ifstream f(trace);
    for (std::string line; std::getline(f, line);) {
      // With exceptions off, a broken line comes back as discarded: the test fails and prints it,
      // and the remaining lines are still read.
      auto j = nlohmann::json::parse(line, nullptr, false);
      EXPECT_FALSE(j.is_discarded()) << line;
      if (!j.is_discarded()) out.push_back(std::move(j));
    }
    return out;
  }
  // Both output streams of the latest run, used to explain a wrong exit status.
  std::string output() {
    std::ifstream f(dir / "out.txt");
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

// The result points into the caller's vector, which has to outlive it unchanged; null when no dump
// has that label. The event is compared first because reading a key from a const json value
// requires the key to exist.
const nlohmann::json* dumpOf(const std::vector<nlohmann::json>& trace, const std::string& label) {
  for (const auto& j : trace)
    if (j["ev"] == "dump" && j["label"] == label) return &j;
  return nullptr;
}

std::vector<nlohmann::json> notificationsOf(const std::vector<nlohmann::json>& trace) {
  std::vector<nlohmann::json> out;
  for (const auto& j : trace)
    if (j["ev"] == "notification") out.push_back(j);
  return out;
}

TEST_F(PausedProgram, APauseFreezesTheGameAndSchedulesTheComebackReminderOncePerRun) {
  ASSERT_TRUE(fs::exists(pausedProgram())) << pausedProgram();
  // The pause is held through a wait, 30 requested frames and a clock step, each of which would
  // move the frame or time if the pause leaked. The second, empty pause near the end is there to
  // tempt a second reminder.
  const std::string script = R"({"until": {"scene": "map"}, "timeout": 10}
{"frames": 30}
{"dump": "before"}
{"pause": true}
{"wait": 3}
{"frames": 30}
{"clock": 600}
{"dump": "paused"}
{"pause": false}
{"pause": true}
{"pause": false}
{"frames": 2}
{"dump": "after"}
)";
  int status = -1;
  auto first = run(script, status);
  ASSERT_EQ(status, 0) << output();
  const nlohmann::json *before = dumpOf(first, "before"), *paused = dumpOf(first, "paused"),
                       *after = dumpOf(first, "after");
  ASSERT_TRUE(before && paused && after);
  EXPECT_EQ((*paused)["frame"], (*before)["frame"]) << "no game frame ran while paused";
  EXPECT_EQ((*paused)["t"], (*before)["t"]) << "no game time passed while paused";
  EXPECT_EQ((*after)["frame"].get<int>() - (*before)["frame"].get<int>(), 2);
  // Two frames at 60 a second take about 0.033 s, so the limit of 0.05 fails if the time spent
  // paused is handed to the game on resuming.
  EXPECT_LT((*after)["t"].get<double>() - (*before)["t"].get<double>(), 0.05);
  EXPECT_EQ((*paused)["prefs"]["HasPlayed"], 1);

  auto sent = notificationsOf(first);
  ASSERT_EQ(sent.size(), 1u) << "one comeback reminder per run, however often it pauses";
  EXPECT_EQ(sent[0]["title"], "We need your help!");
  EXPECT_EQ(sent[0]["text"], "Solve more puzzles now!");
  EXPECT_EQ(sent[0]["delay"], 6 * 3600.0);
  EXPECT_EQ(sent[0]["repeat"], 0.0);

  // Same script and same data folder: only what the first run stored can turn the 6 hours into 24.
  auto second = run(script, status);
  ASSERT_EQ(status, 0) << output();
  sent = notificationsOf(second);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["title"], "We need your help!");
  EXPECT_EQ(sent[0]["delay"], 24 * 3600.0);
}

// Repeats the freeze check with a window on SDL's dummy driver, where a loop that kept drawing
// through the 0.5 s pause would add about 30 frames at 60 a second.
TEST_F(PausedProgram, AWindowedRunDrawsNoFrameWhilePaused) {
  ASSERT_TRUE(fs::exists(pausedProgram())) << pausedProgram();
  int status = -1;
  auto trace = run(R"({"until": {"scene": "map"}, "timeout": 10}
{"frames": 10}
{"dump": "before"}
{"pause": true}
{"wait": 0.5}
{"dump": "paused"}
{"pause": false}
{"frames": 5}
{"dump": "after"}
)",
                   status, /*windowed=*/true);
  ASSERT_EQ(status, 0) << output();
  const nlohmann::json *before = dumpOf(trace, "before"), *paused = dumpOf(trace, "paused"),
                       *after = dumpOf(trace, "after");
  ASSERT_TRUE(before && paused && after);
  EXPECT_EQ((*paused)["frame"], (*before)["frame"]);
  EXPECT_EQ((*paused)["t"], (*before)["t"]);
  EXPECT_EQ((*after)["frame"].get<int>() - (*before)["frame"].get<int>(), 5);
  const nlohmann::json* stats = nullptr;
  // Keeps the last such line if there are several.
  for (const auto& j : trace)
    if (j["ev"] == "frame_stats") stats = &j;
  ASSERT_NE(stats, nullptr);
  EXPECT_TRUE((*stats)["window"].get<bool>());
  // No step follows the last dump, so the total must equal its frame number; any frame drawn
  // during the pause would push it higher.
  EXPECT_EQ((*stats)["frames"], (*after)["frame"]) << "only game frames were run and drawn";
}

}  // namespace pause_program_fx
