// The program end to end, in process: options → engine → host → scenes, headless, with a script and
// a trace file in a fresh data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game_app.h"
#include "app/options.h"

namespace fs = std::filesystem;

namespace program_fx {
struct ProgramRun : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("popvale-program-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  popvale::Options options(const std::string& script) {
    std::ofstream(dir / "script.jsonl") << script;
    popvale::Options o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    o.script = (dir / "script.jsonl").string();
    o.trace = (dir / "trace.jsonl").string();
    o.seed = 3;
    return o;
  }
  std::vector<nlohmann::json> trace() {
    std::vector<nlohmann::json> out;
    std::ifstream f(dir / "trace.jsonl");
    std::string line;
    while (std::getline(f, line)) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      EXPECT_FALSE(j.is_discarded()) << line;
      out.push_back(j);
    }
    return out;
  }
  static std::vector<nlohmann::json> events(const std::vector<nlohmann::json>& t, const std::string& ev) {
    std::vector<nlohmann::json> out;
    for (auto& j : t)
      if (j["ev"] == ev) out.push_back(j);
    return out;
  }
};
}  // namespace program_fx
using namespace program_fx;

TEST_F(ProgramRun, ScriptAndTraceRoundTrip) {
  auto o = options("{\"frames\": 10}\n{\"prefs\": {\"success\": 2, \"UserName\": \"Ann\"}}\n{\"dump\": \"a\"}\n{\"quit\": true}\n");
  ASSERT_EQ(popvale::runGame(o, "popvale"), 0);
  auto t = trace();
  ASSERT_FALSE(t.empty());
  auto scenes = events(t, "scene");
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0]["name"], "map") << "the game opens on the level map";
  auto dumps = events(t, "dump");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["label"], "a");
  EXPECT_EQ(dumps[0]["scene"], "map");
  EXPECT_EQ(dumps[0]["prefs"]["success"], 2);
  EXPECT_EQ(dumps[0]["prefs"]["UserName"], "Ann");
  EXPECT_GE(dumps[0]["frame"].get<int>(), 10);
  EXPECT_FALSE(events(t, "prefs_save").empty());
  EXPECT_FALSE(events(t, "sound").empty()) << "the title music plays, and the trace shows it";
  // Every line carries t, frame and ev; frames never go back.
  int last = -1;
  for (auto& j : t) {
    ASSERT_TRUE(j.contains("t") && j.contains("frame") && j.contains("ev")) << j.dump();
    EXPECT_GE(j["frame"].get<int>(), last);
    last = j["frame"].get<int>();
  }
  // The values were saved: a second run on the same folder reads them back.
  auto again = options("{\"dump\": \"b\"}\n");
  ASSERT_EQ(popvale::runGame(again, "popvale"), 0);
  auto d2 = events(trace(), "dump");
  ASSERT_EQ(d2.size(), 1u);
  EXPECT_EQ(d2[0]["prefs"]["success"], 2);
  EXPECT_EQ(d2[0]["prefs"]["UserName"], "Ann");
}

TEST_F(ProgramRun, FailedStepsAndBadScenesGiveTheirExitStatus) {
  EXPECT_EQ(popvale::runGame(options("{\"click\": \"NoSuchButton\", \"timeout\": 0.1}\n"), "popvale"), 3);
  auto errs = events(trace(), "error");
  ASSERT_FALSE(errs.empty());
  EXPECT_NE(errs.back()["message"].get<std::string>().find("NoSuchButton"), std::string::npos);

  EXPECT_EQ(popvale::runGame(options("{\"jump\": 1}\n"), "popvale"), 2) << "a malformed script is a bad argument";
  auto o = options("{\"frames\": 1}\n");
  o.scene = "nowhere";
  EXPECT_EQ(popvale::runGame(o, "popvale"), 2);
}

TEST_F(ProgramRun, HeadlessScreenshotIsAFullSizePicture) {
  auto o = options("{\"frames\": 5}\n{\"screenshot\": \"" + (dir / "s.png").string() + "\"}\n");
  ASSERT_EQ(popvale::runGame(o, "popvale"), 0);
  std::ifstream f(dir / "s.png", std::ios::binary);
  std::string head(24, '\0');
  f.read(head.data(), 24);
  ASSERT_EQ(head.substr(1, 3), "PNG");
  auto be32 = [&](int at) {
    return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
           (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3]));
  };
  EXPECT_EQ(be32(16), 1080u);
  EXPECT_EQ(be32(20), 1920u);
}

TEST_F(ProgramRun, FirstLaunchBelongingsAreStoredAndKeptByTheNextRun) {
  ASSERT_EQ(popvale::runGame(options("{\"frames\": 3}\n{\"dump\": \"first\"}\n{\"quit\": true}\n"), "popvale"), 0);
  auto d = events(trace(), "dump");
  ASSERT_EQ(d.size(), 1u);
  const auto& prefs = d[0]["prefs"];
  EXPECT_EQ(prefs["Lifes"], 5) << "lives start at the cap";
  EXPECT_EQ(prefs["Gems"], 1000);
  EXPECT_EQ(prefs["Shields"], 1);
  EXPECT_EQ(prefs["Stars"], 0);
  EXPECT_EQ(d[0]["Lifes"], 5);
  // Spend in the store between runs as a later session would see it, then run again.
  ASSERT_EQ(popvale::runGame(options("{\"prefs\": {\"Gems\": 640}}\n"), "popvale"), 0);
  ASSERT_EQ(popvale::runGame(options("{\"frames\": 2}\n{\"dump\": \"again\"}\n"), "popvale"), 0);
  auto d2 = events(trace(), "dump");
  ASSERT_EQ(d2.size(), 1u);
  EXPECT_EQ(d2[0]["Gems"], 640) << "not given the first-launch coins again";
  EXPECT_EQ(d2[0]["Lifes"], 5);
}
