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
// Runs the whole program inside the test process. options() writes the script and returns settings
// that point into the scratch folder, runGame() plays it, and trace() reads back what was logged.
// Runs within one test share the data folder, so saved values carry over, and the folder's name
// holds the process id and test name to keep tests apart.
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
    // Replaces the previous script. Options made earlier in the same test name this same file, so
    // each has to be run before options() is called again.
    std::ofstream(dir / "script.jsonl") << script;
    popvale::Options o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    o.script = (dir / "script.jsonl").string();
    o.trace = (dir / "trace.jsonl").string();
    o.seed = 3;
    return o;
  }
  // Holds the latest run only: the round-trip test finds a single dump after its second run.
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
  /// The run's exit status, with the script's failure (if any) in the assertion message.
  ::testing::AssertionResult ranWith(int status, int want) {
    if (status == want) return ::testing::AssertionSuccess();
    // Shows the last error logged; with none, the message gives just the two statuses.
    auto errs = events(trace(), "error");
    return ::testing::AssertionFailure() << "exit status " << status << ", wanted " << want
                                         << (errs.empty() ? std::string() : ": " + errs.back()["message"].dump());
  }
  // Returns copies, so callers can pass the temporary from trace() and keep the result.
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
  // One step per line. The two values cover a number and a string, which must both come back with
  // their type after being saved.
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
  // A lower bound, as the steps between may take frames of their own.
  EXPECT_GE(dumps[0]["frame"].get<int>(), 10);
  EXPECT_FALSE(events(t, "prefs_save").empty());
  EXPECT_FALSE(events(t, "sound").empty()) << "the title music plays, and the trace shows it";
  // Every line carries t, frame and ev; frames never go back.
  int last = -1;
  for (auto& j : t) {
    ASSERT_TRUE(j.contains("t") && j.contains("frame") && j.contains("ev")) << j.dump();
    // Several events may share a frame, so equal numbers pass; starting from -1 lets the first
    // line be at frame 0.
    EXPECT_GE(j["frame"].get<int>(), last);
    last = j["frame"].get<int>();
  }
  // The values were saved: a second run on the same folder reads them back.
  auto again = options("{\"dump\": \"b\"}\n");
  // This script has no quit step: running out of steps also ends the run with status 0.
  ASSERT_EQ(popvale::runGame(again, "popvale"), 0);
  auto d2 = events(trace(), "dump");
  ASSERT_EQ(d2.size(), 1u);
  EXPECT_EQ(d2[0]["prefs"]["success"], 2);
  EXPECT_EQ(d2[0]["prefs"]["UserName"], "Ann");
}

TEST_F(ProgramRun, FailedStepsAndBadScenesGiveTheirExitStatus) {
  // A step that fails while the game runs gives 3, whereas the bad script and the unknown scene
  // below are bad arguments and give 2. The short timeout limits how long the step looks for its
  // button.
  EXPECT_EQ(popvale::runGame(options("{\"click\": \"NoSuchButton\", \"timeout\": 0.1}\n"), "popvale"), 3);
  auto errs = events(trace(), "error");
  ASSERT_FALSE(errs.empty());
  EXPECT_NE(errs.back()["message"].get<std::string>().find("NoSuchButton"), std::string::npos);

  EXPECT_EQ(popvale::runGame(options("{\"jump\": 1}\n"), "popvale"), 2) << "a malformed script is a bad argument";
  auto o = options("{\"frames\": 1}\n");
  // The script itself is valid here, so the status can only come from the scene's name.
  o.scene = "nowhere";
  EXPECT_EQ(popvale::runGame(o, "popvale"), 2);
}

TEST_F(ProgramRun, HeadlessScreenshotIsAFullSizePicture) {
  auto o = options("{\"frames\": 5}\n{\"screenshot\": \"" + (dir / "s.png").string() + "\"}\n");
  ASSERT_EQ(popvale::runGame(o, "popvale"), 0);
  std::ifstream f(dir / "s.png", std::ios::binary);
  // The first 24 bytes are enough: a PNG opens with an 8-byte signature, then the length and type
  // of its header chunk, which puts the width at byte 16 and the height at byte 20.
  std::string head(24, '\0');
  f.read(head.data(), 24);
  ASSERT_EQ(head.substr(1, 3), "PNG");
  // PNG numbers have their high byte first. Each char goes through uint8_t because char may be
  // signed: 1920 is 0x0780, and its 0x80 byte would otherwise widen to 0xFFFFFF80 and spoil the
  // sum.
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
  // The dump shows lives twice: here as the game holds them, and under prefs as they are stored.
  EXPECT_EQ(d[0]["Lifes"], 5);
  // Spend in the store between runs as a later session would see it, then run again.
  ASSERT_EQ(popvale::runGame(options("{\"prefs\": {\"Gems\": 640}}\n"), "popvale"), 0);
  ASSERT_EQ(popvale::runGame(options("{\"frames\": 2}\n{\"dump\": \"again\"}\n"), "popvale"), 0);
  auto d2 = events(trace(), "dump");
  ASSERT_EQ(d2.size(), 1u);
  EXPECT_EQ(d2[0]["Gems"], 640) << "not given the first-launch coins again";
  EXPECT_EQ(d2[0]["Lifes"], 5);
}

namespace program_fx {
/// The text of the one visible label whose object is named `name` ("" when none is).
std::string labelNamed(const nlohmann::json& dump, const std::string& name) {
  std::string found;
  for (auto& [path, text] : dump["labels"].items()) {
    // Matches the whole path or its last part, slash included: "Title" fits
    // "Canvas/MenuPlay/Panel/Ribbon/Title" but not a label called "SubTitle". The size test comes
    // first so that the subtraction cannot wrap below zero.
    bool last = path == name || (path.size() > name.size() && path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0);
    if (last) {
      // The loop goes on after a match so that a second label of the same name is reported instead
      // of silently replacing the first.
      EXPECT_TRUE(found.empty()) << "two labels named " << name;
      found = text.get<std::string>();
    }
  }
  return found;
}
}  // namespace program_fx

TEST_F(ProgramRun, DumpsShowTheLevelThePopupsAndTheLabelsAPlayerSees) {
  // Level 2 (the first two riddles passed), through its level-start popup, to one shot.
  auto o = options(R"({"prefs": {"success": 2, "Level.001.StarsCount": 1}}
{"click": "Marker2"}
{"dump": "popup"}
{"click": "MenuPlay/Play"}
{"until": {"state": "Playing"}, "timeout": 30}
{"click": "PrePlayBanner"}
{"frames": 30}
{"dump": "before"}
{"tap": [0, 2]}
{"wait": 4}
{"dump": "after"}
)");
  ASSERT_TRUE(ranWith(popvale::runGame(o, "popvale"), 0));
  auto d = events(trace(), "dump");
  ASSERT_EQ(d.size(), 3u);

  const auto& popup = d[0];
  EXPECT_EQ(popup["scene"], "map");
  EXPECT_TRUE(popup["level"].is_null()) << "no bubble level runs on the map";
  EXPECT_EQ(popup["popups"], nlohmann::json::array({"MenuPlay"}));
  EXPECT_EQ(popup["labels"]["Canvas/MenuPlay/Panel/Ribbon/Title"], "Level 2");
  EXPECT_EQ(labelNamed(popup, "Gems"), "1,000") << "coins as the map's counter shows them";

  const auto& before = d[1];
  const auto& level = before["level"];
  ASSERT_TRUE(level.is_object()) << before.dump();
  EXPECT_EQ(level["number"], 2);
  EXPECT_EQ(level["score"], 0);
  EXPECT_EQ(level["stars"], 0);
  EXPECT_EQ(level["moves_left"], 20);
  EXPECT_EQ(level["pets_freed"], 0);
  // The number of pets belongs to the level's data, so it is read from the dump, required to be at
  // least one, and reused for the labels.
  const int pets = level["pets_to_free"];
  EXPECT_GE(pets, 1);
  EXPECT_TRUE(level["catapult"].is_string()) << level.dump();
  ASSERT_TRUE(level["waiting"].is_array());
  for (auto& c : level["waiting"]) EXPECT_TRUE(c.is_string()) << level.dump();
  EXPECT_EQ(labelNamed(before, "Moves"), "20");
  EXPECT_EQ(labelNamed(before, "Target"), "0/" + std::to_string(pets));
  // labelNamed gives an empty string for a label that is not there, which is how the closed banner
  // shows.
  EXPECT_EQ(labelNamed(before, "PrePlayBanner"), "") << "the banner was tapped away";

  const auto& after = d[2]["level"];
  EXPECT_EQ(after["moves_left"], 19) << "the tap shot a bubble";
  EXPECT_EQ(labelNamed(d[2], "Moves"), "19");
  // What one shot frees or scores is not fixed here, so the label is compared with the state in
  // the same dump.
  EXPECT_EQ(labelNamed(d[2], "Target"), std::to_string(after["pets_freed"].get<int>()) + "/" + std::to_string(pets));
  EXPECT_EQ(labelNamed(d[2], "Score"), std::to_string(after["score"].get<int>()));
}

TEST_F(ProgramRun, APrefsStepChangesTheLiveBelongingsAndTheyStay) {
  // All four values differ from the first-launch 1000, 5, 0 and 1, so a change that gets lost
  // shows. Loading the menu closes the map, the moment when stale values could be written back,
  // and the second dump is taken after it.
  auto o = options(R"({"frames": 2}
{"prefs": {"Gems": 640, "Lifes": 3, "Stars": 12, "Shields": 2}}
{"frames": 2}
{"dump": "map"}
{"load": "menu"}
{"frames": 2}
{"dump": "title"}
)");
  ASSERT_TRUE(ranWith(popvale::runGame(o, "popvale"), 0));
  auto d = events(trace(), "dump");
  ASSERT_EQ(d.size(), 2u);
  for (const auto& dump : d) {
    SCOPED_TRACE(dump["label"].get<std::string>());
    EXPECT_EQ(dump["Gems"], 640);
    EXPECT_EQ(dump["Lifes"], 3);
    EXPECT_EQ(dump["Stars"], 12);
    EXPECT_EQ(dump["Shields"], 2);
    EXPECT_EQ(dump["prefs"]["Gems"], 640) << "not written back over by the economy when the map closed";
    EXPECT_EQ(dump["prefs"]["Lifes"], 3);
    EXPECT_EQ(dump["prefs"]["Shields"], 2);
  }
  // Only the first dump is checked for labels, as it was taken on the map, where these counters
  // are.
  EXPECT_EQ(labelNamed(d[0], "Gems"), "640") << "on screen at once";
  EXPECT_EQ(labelNamed(d[0], "Lifes"), "3");
  EXPECT_EQ(labelNamed(d[0], "Stars"), "12");
  const std::string timer = labelNamed(d[0], "LifeTimer");
  // Three lives are below the cap of five, so the countdown to the next one runs. The check wants
  // two digits, a colon and two digits in shape, as in 12:34.
  EXPECT_TRUE(timer.size() == 5 && timer[2] == ':') << "a life is on its way: '" << timer << "'";
}

TEST_F(ProgramRun, AClickOnWhatAPopupCoversFailsAndNamesThePopup) {
  // A step that must fail, paired with the text its error has to contain. One aims at a button and
  // the other at a level marker, both under the same popup.
  struct Case {
    const char* step;
    const char* names;
  } cases[] = {
      {R"({"click": "ShowSettings", "timeout": 0.3})", "'ShowSettings' cannot be tapped: covered by the popup 'MenuPlay'"},
      {R"({"click": "Marker3", "timeout": 0.3})", "'Marker3' cannot be tapped: covered by the popup 'MenuPlay'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Each case sets the same progress and opens the popup through Marker2, so the step under test
    // always meets it open.
    auto o = options(std::string("{\"prefs\": {\"success\": 2, \"Level.001.StarsCount\": 1}}\n{\"click\": \"Marker2\"}\n") + c.step + "\n");
    ASSERT_EQ(popvale::runGame(o, "popvale"), 3);
    auto errs = events(trace(), "error");
    ASSERT_FALSE(errs.empty());
    EXPECT_NE(errs.back()["message"].get<std::string>().find(c.names), std::string::npos) << errs.back()["message"];
  }
  // Closed, the popup no longer covers the gear: the settings open.
  auto o = options(R"({"prefs": {"success": 2, "Level.001.StarsCount": 1}}
{"click": "Marker2"}
{"click": "MenuPlay/CloseMenu"}
{"click": "ShowSettings"}
{"dump": "settings"}
)");
  ASSERT_TRUE(ranWith(popvale::runGame(o, "popvale"), 0));
  auto d = events(trace(), "dump");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["popups"], nlohmann::json::array({"MenuSettings"}));
}

TEST_F(ProgramRun, SoundEventsCarryTheirGroupsVolumeSoMutedSoundAndMusicShow) {
  // Sound and music switched off mid-run, then a scene with music and a button's click.
  auto o = options(R"({"frames": 2}
{"prefs": {"Music": 0.0, "Sound": 0}}
{"load": "menu"}
{"until": {"scene": "menu"}, "timeout": 5}
{"frames": 2}
{"click": "Play"}
{"frames": 5}
)");
  ASSERT_TRUE(ranWith(popvale::runGame(o, "popvale"), 0));
  auto t = trace();
  bool switchedOff = false;
  int music = 0, effects = 0;
  for (const auto& j : t) {
    // The menu's scene line is the dividing mark, not the prefs step. Sounds logged before it must
    // be the map's music at full volume; those after it must be silent.
    if (j["ev"] == "scene" && j["name"] == "menu") switchedOff = true;
    if (j["ev"] != "sound") continue;
    ASSERT_TRUE(j.contains("volume") && j.contains("group_volume")) << j.dump();
    if (!switchedOff) {
      EXPECT_EQ(j["group"], "Music") << j.dump();
      EXPECT_EQ(j["volume"], 1.0) << "the map's music plays while music is on";
      EXPECT_EQ(j["group_volume"], 1.0);
    } else if (j["group"] == "Music") {
      // Music is judged by its own volume and effects by their group's, because the two switches
      // act in different places.
      ++music;
      EXPECT_EQ(j["volume"], 0.0) << "music switched off starts silent: " << j.dump();
    } else {
      ++effects;
      EXPECT_EQ(j["group_volume"], 0.0) << "sound effects are muted through their group: " << j.dump();
    }
  }
  // Without these counts, a trace with no sound after the switch would pass the loop unchecked.
  EXPECT_GE(music, 1);
  EXPECT_GE(effects, 1) << "the button's click was played (silently)";

  // --mute silences every group from the start.
  auto m = options("{\"frames\": 3}\n");
  m.mute = true;
  ASSERT_TRUE(ranWith(popvale::runGame(m, "popvale"), 0));
  auto sounds = events(trace(), "sound");
  // Needed because the loop below would also pass on an empty list.
  ASSERT_FALSE(sounds.empty());
  for (const auto& j : sounds) EXPECT_EQ(j["group_volume"], 0.0) << j.dump();
}

TEST_F(ProgramRun, HeadlessScreenshotsTakeTheWindowsShape) {
  // The picture is 1080 wide in all three cases and its height follows the window: 1170 · 1080 /
  // 540 = 2340, and 1600 · 1080 / 1200 = 1440.
  struct Case {
    int w, h;
    uint32_t pngW, pngH;
  } cases[] = {{540, 960, 1080, 1920}, {540, 1170, 1080, 2340}, {1200, 1600, 1080, 1440}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    auto o = options("{\"frames\": 5}\n{\"screenshot\": \"" + (dir / "step.png").string() + "\"}\n");
    o.windowW = c.w;
    o.windowH = c.h;
    // Covers both ways to take a picture in one run, the script's step and the option, which must
    // agree on the size.
    o.screenshot = (dir / "end.png").string();
    ASSERT_TRUE(ranWith(popvale::runGame(o, "popvale"), 0));
    for (const char* file : {"step.png", "end.png"}) {
      std::ifstream f(dir / file, std::ios::binary);
      std::string head(24, '\0');
      // If the file is missing, the read leaves the zeros in place and the check for PNG fails
      // with the file's name.
      f.read(head.data(), 24);
      ASSERT_EQ(head.substr(1, 3), "PNG") << file;
      auto be32 = [&](int at) {
        return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
               (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3]));
      };
      EXPECT_EQ(be32(16), c.pngW) << file;
      EXPECT_EQ(be32(20), c.pngH) << file;
    }
  }
}
