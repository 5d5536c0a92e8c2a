// Reading the riddle layout files: the shipped ones are clean and complete, and bad data is repaired rather
// than trusted (a skipped object, a clamped value, the built-in riddle for a broken entry).
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "riddles/riddle_layout.h"
#include "support/game_test_env.h"

namespace riddletest {
namespace {

using nlohmann::json;
using pv::riddles::RiddleLayout;

TEST(RiddleLayout, ShippedFilesHoldTwelveCleanPlayableRiddles) {
  auto layouts = pv::riddles::loadRiddleLayouts(testenv::shippedAssets());
  // Must be fatal, since the loop indexes twelve entries. Riddle k sits at index k - 1.
  ASSERT_EQ(layouts.size(), 12u);
  for (int k = 1; k <= 12; ++k) {
    const RiddleLayout& l = layouts[size_t(k - 1)];
    SCOPED_TRACE("riddle " + std::to_string(k));
    EXPECT_EQ(l.riddle, k);
    // gtest evaluates the streamed part only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(l.problems.empty()) << l.problems.front();
    EXPECT_FALSE(l.solution.empty());
    EXPECT_FALSE(l.wrong.empty());
    EXPECT_GE(pv::riddles::lavaPieces(l), 60);  // the physics budget's range
    EXPECT_LE(pv::riddles::lavaPieces(l), 150);
    EXPECT_GT(l.treasureAmount, 0);
  }
}

// The entry that the tests below spoil, built anew on each call. It has to parse without problems
// itself, or the repair cases would find a problem that their own damage did not cause. Its single
// pin also tells it apart from the built-in riddle, which has two.
json riddleLayoutValid() {
  return json::parse(R"({"riddle": 2,
    "walls": [{"name": "W", "pos": [0, -7], "size": [10, 0.5]}],
    "pins": [{"name": "P", "pos": [0, 0], "size": [4, 0.3], "direction": [1, 0]}],
    "lava": {"box": {"pos": [0, 3], "size": [3, 2]}, "count": 60, "radius": 0.17},
    "treasure": {"box": {"pos": [0, 1], "size": [3, 1]}, "amount": 5, "templates": ["coin"]},
    "hero": [0, -5], "solution": [{"pin": "P", "delay": 0}], "wrong": []})");
}

// One way to damage the valid entry and what should be left of it. With fallback set, the pins and
// walls numbers are not read.
struct LayoutRepairCase {
  const char* name;
  std::function<void(json&)> spoil;
  bool fallback;     // the whole entry is replaced by the built-in riddle
  size_t pins;       // pins kept (when not a fallback)
  size_t walls;
};

class RiddleLayoutRepair : public ::testing::TestWithParam<LayoutRepairCase> {
 protected:
  // Keeps messages below error level off the console; the tests read the reports from the layout's
  // problems instead.
  void SetUp() override { pv::log::setConsoleLevel(pv::log::Level::Error); }
};

TEST_P(RiddleLayoutRepair, BadDataIsRepairedAndReported) {
  const LayoutRepairCase& c = GetParam();
  json e = riddleLayoutValid();
  c.spoil(e);
  // The second argument is the riddle number expected. It has to supply l.riddle when the entry
  // cannot, as in NotAnObject, where no "riddle" key is left.
  RiddleLayout l = pv::riddles::parseRiddleLayout(e, 2);
  EXPECT_FALSE(l.problems.empty());
  EXPECT_EQ(l.riddle, 2);
  if (c.fallback) {
    EXPECT_EQ(l.pins.size(), 2u);  // the built-in riddle's two pins
    EXPECT_FALSE(l.solution.empty());
  } else {
    EXPECT_EQ(l.pins.size(), c.pins);
    EXPECT_EQ(l.walls.size(), c.walls);
  }
}

// The first four cases remove something a riddle cannot do without, so the whole entry is
// replaced. The others cost only the bad part: the wall with a text position goes (1 to 0), and
// the copied pin is dropped again (2 to 1). The names become test name suffixes, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RiddleLayoutRepair,
    ::testing::Values(
        LayoutRepairCase{"NotAnObject", [](json& e) { e = json::array(); }, true, 0, 0},
        LayoutRepairCase{"NoPins", [](json& e) { e.erase("pins"); }, true, 0, 0},
        LayoutRepairCase{"PinWithoutSize", [](json& e) { e["pins"][0].erase("size"); }, true, 0, 0},
        LayoutRepairCase{"NoTreasure", [](json& e) { e.erase("treasure"); }, true, 0, 0},
        LayoutRepairCase{"WallWithTextPosition", [](json& e) { e["walls"][0]["pos"] = "left"; }, false, 1, 0},
        LayoutRepairCase{"DuplicatePin", [](json& e) { e["pins"].push_back(e["pins"][0]); }, false, 1, 1},
        LayoutRepairCase{"SolutionNamesUnknownPin",
                         [](json& e) { e["solution"].push_back({{"pin", "Nope"}}); }, false, 1, 1},
        LayoutRepairCase{"HugeLavaCount", [](json& e) { e["lava"]["count"] = 1e9; }, false, 1, 1},
        LayoutRepairCase{"UnknownTemplate", [](json& e) { e["treasure"]["templates"] = {"bomb"}; }, false, 1, 1},
        LayoutRepairCase{"SpeedIsText", [](json& e) { e["pins"][0]["speed"] = "fast"; }, false, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Damages three fields at once, so one repair must not stop the next, and checks the resulting
// values where the cases above check only counts.
TEST(RiddleLayout, ClampsAndDefaultsKeepValuesSafe) {
  pv::log::setConsoleLevel(pv::log::Level::Error);
  json e = riddleLayoutValid();
  e["lava"]["count"] = 1e9;
  e["treasure"]["templates"] = {"bomb"};
  e["pins"][0]["speed"] = "fast";
  RiddleLayout l = pv::riddles::parseRiddleLayout(e, 2);
  ASSERT_EQ(l.lava.size(), 1u);
  EXPECT_LE(l.lava[0].count, 300);
  // "bomb" replaced the whole list, so this "coin" is the default and not a leftover of the entry.
  EXPECT_EQ(l.treasureTemplates, std::vector<std::string>{"coin"});
  EXPECT_FLOAT_EQ(l.pins[0].speed, 0.1f);
}

TEST(RiddleLayout, BrokenFileGivesTheBuiltInRiddle) {
  pv::log::setConsoleLevel(pv::log::Level::Error);
  // Two texts that do not parse, one that is valid JSON but no object, and an object with the
  // right number but nothing to play. The first three carry no riddle number, so 5 must come from
  // the argument.
  for (const char* text : {"", "not json", "3", "{\"riddle\": 5}"}) {
    SCOPED_TRACE(text);
    RiddleLayout l = pv::riddles::parseRiddleFile(text, 5);
    EXPECT_EQ(l.riddle, 5);
    EXPECT_FALSE(l.pins.empty());
    EXPECT_FALSE(l.solution.empty());
    EXPECT_FALSE(l.problems.empty());
  }
}

TEST(RiddleLayout, LavaMayComeInSeveralPools) {
  json e = riddleLayoutValid();
  // An array takes the place of the single object used in the valid entry; both forms are
  // accepted.
  e["lava"] = json::parse(R"([{"box": {"pos": [-2, 3], "size": [2, 2]}, "count": 40},
                              {"box": {"pos": [2, 3], "size": [2, 2]}, "count": 30, "radius": 0.2},
                              {"count": 10}])");
  pv::log::setConsoleLevel(pv::log::Level::Error);
  RiddleLayout l = pv::riddles::parseRiddleLayout(e, 2);
  ASSERT_EQ(l.lava.size(), 2u);  // the pool without a box is skipped, and said so
  // 40 + 30: the skipped pool's 10 pieces must not count.
  EXPECT_EQ(pv::riddles::lavaPieces(l), 70);
  EXPECT_FLOAT_EQ(l.lava[1].radius, 0.2f);
  // Only the pool without a box is reported. The first pool has no radius, and leaving that out is
  // not a problem.
  EXPECT_EQ(l.problems.size(), 1u);
}

}  // namespace
}  // namespace riddletest
