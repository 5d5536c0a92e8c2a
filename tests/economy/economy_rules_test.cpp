// The pure pieces of the economy: the exit-date text, the life-timer arithmetic and label, the
// preference keys of level progress, and the settings reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "economy/economy_keys.h"
#include "economy/economy_settings.h"
#include "economy/exit_date.h"
#include "economy/life_timer_math.h"
#include "engine/core/log.h"

namespace {

// Round trip for dates with a fraction, a leap day and the epoch itself. The 25 characters are 19
// for date and time, one space and five for the offset. Parsing yields whole seconds, so
// 1'700'000'000.75 comes back as 1'700'000'000.
TEST(ExitDate, WritesLocalTimeAndReadsItBack) {
  for (double t : {0.0, 1'700'000'000.0, 1'700'000'000.75, 951'782'400.0 /* 29 Feb 2000 */, 4'102'444'799.0}) {
    std::string text = pv::formatExitDate(t);
    ASSERT_EQ(text.size(), 25u) << text;
    auto back = pv::parseExitDate(text);
    // ASSERT and not EXPECT: the next line dereferences the optional, which is undefined when it
    // is empty.
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, int64_t(t)) << text;
  }
  // The fields are the local calendar's, as the C library sees them.
  std::time_t t = 1'700'000'000;
  // The expected text is built from the machine's own zone, so the test passes wherever it runs.
  // `%z` writes the offset as a sign and four digits.
  std::tm tm{};
  localtime_r(&t, &tm);
  char want[32];
  std::strftime(want, sizeof want, "%Y-%m-%d %H:%M:%S %z", &tm);
  EXPECT_EQ(pv::formatExitDate(1'700'000'000.0), want);
  // A text without the offset is local time.
  EXPECT_EQ(pv::parseExitDate(std::string(want).substr(0, 19)), int64_t(1'700'000'000));
}

/// Runs with the process's local time zone set to `zone`, then puts the old one back.
struct ZoneScope {
  // A copy, because setenv may invalidate the pointer that getenv returned.
  std::string old;
  // Tells an unset TZ from an empty one, which the C library treats differently. Without it the
  // destructor could not put the first state back.
  bool had;
  explicit ZoneScope(const char* zone) {
    const char* o = std::getenv("TZ");
    had = o != nullptr;
    if (had) old = o;
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ. localtime_r is not required to look at the variable
    // again by itself.
    tzset();
  }
  // Restores the zone even when an ASSERT leaves the test early, so later tests in the same
  // process do not run in a foreign zone.
  ~ZoneScope() {
    if (had)
      setenv("TZ", old.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
};

TEST(ExitDate, MeansOneMomentAcrossSummerTimeAndTimeZones) {
  // 2023-11-05 in New York: 01:30 happens twice, first in summer time, then an hour later in winter time.
  const double first = 1'699'162'200.0;  // 05:30 UTC = 01:30 EDT
  // Declared outside the blocks because the texts written in New York are read again in Tokyo.
  std::string a, b;
  {
    ZoneScope ny("America/New_York");
    a = pv::formatExitDate(first);
    // One hour on is 06:30 UTC, which is 01:30 again at -0400 minus one hour. The two texts differ
    // in the offset alone, so a parser that ignored it would merge two moments an hour apart.
    b = pv::formatExitDate(first + 3600);
    EXPECT_EQ(a, "2023-11-05 01:30:00 -0400");
    EXPECT_EQ(b, "2023-11-05 01:30:00 -0500");
    EXPECT_EQ(pv::parseExitDate(a), int64_t(first));
    EXPECT_EQ(pv::parseExitDate(b), int64_t(first + 3600));
  }
  {
    ZoneScope tokyo("Asia/Tokyo");  // the player travelled: the stored moment is the same moment
    EXPECT_EQ(pv::parseExitDate(a), int64_t(first));
    // 05:30 UTC plus nine hours is 14:30. The text changes with the zone, the moment does not.
    EXPECT_EQ(pv::formatExitDate(first), "2023-11-05 14:30:00 +0900");
  }
  // An offset with half an hour: 14:03:07 less 5:30 is 08:33:07 UTC.
  EXPECT_EQ(pv::parseExitDate("2024-05-01 14:03:07 +0530"), int64_t(1'714'552'387));
  // One second before the epoch is a valid answer, so -1 cannot double as the sign of failure.
  // That is why the result is an optional.
  EXPECT_EQ(pv::parseExitDate("1969-12-31 23:59:59 +0000"), int64_t(-1));
}

TEST(ExitDate, RefusesEverythingThatIsNotSuchADate) {
  // The rows cover wrong shapes, fields out of range, days the month lacks (2023 is no leap year,
  // April has 30 days), trailing text and malformed offsets. An offset needs its space, its sign,
  // hours below 24 and minutes below 60. The run of high bytes is 19 long, so its length alone
  // does not give it away.
  const char* bad[] = {
      "",  "yesterday", "2024-05-01", "2024-05-01T14:03:07", "2024/05/01 14:03:07", "2024-13-01 00:00:00",
      "2023-02-29 00:00:00", "2024-04-31 10:00:00", "2024-05-01 24:00:00", "2024-05-01 12:60:00",
      "0000-01-01 00:00:00", "2024-05-01 14:03:0x", "-024-05-01 14:03:07", "2024-05-01 14:03:07 extra",
      "\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\xf7\xf6\xf5\xf4\xf3\xf2\xf1\xf0\xef\xee\xed", "05/01/2024 14:03:07",
      "2024-05-01 14:03:07 +2400", "2024-05-01 14:03:07 +0160", "2024-05-01 14:03:07 0200", "2024-05-01 14:03:07+0200",
      "2024-05-01 14:03:07 +02:0"};
  for (const char* s : bad) EXPECT_FALSE(pv::parseExitDate(s)) << s;
  EXPECT_TRUE(pv::parseExitDate("2024-02-29 23:59:59"));       // a leap day
  EXPECT_TRUE(pv::parseExitDate("  2024-05-01 14:03:07\n"));   // surrounding spaces
}

// Unset is a different answer from unreadable: "garbage" is not unset. The zero date is known by
// its fields, whatever offset follows and with spaces around it.
TEST(ExitDate, EmptyAndZeroDateMeanUnset) {
  EXPECT_TRUE(pv::isUnsetExitDate(""));
  EXPECT_TRUE(pv::isUnsetExitDate("0001-01-01 00:00:00"));
  EXPECT_TRUE(pv::isUnsetExitDate(" 0001-01-01 00:00:00 "));
  EXPECT_TRUE(pv::isUnsetExitDate("0001-01-01 00:00:00 +0100"));
  EXPECT_FALSE(pv::isUnsetExitDate("2024-05-01 14:03:07"));
  EXPECT_FALSE(pv::isUnsetExitDate("garbage"));
}

// The tick changes `rest` in place and returns whether a life is due. A timer at or below 0 is
// first set to the full 900 s, then the elapsed time is taken off. At 1 s or less with lives
// missing, a life is due and the timer goes back to 900. The first row runs 0, 900, -100, due,
// 900: the 100 s overshoot is dropped.
TEST(LifeTimerMath, OneTickGivesAtMostOneLife) {
  struct Case {
    float rest;
    int lives;
    double t;
    bool due;
    float restAfter;
  } cases[] = {
      {0.f, 3, 1000.0, true, 900.f},     // idle timer restarts at T, 1 000 s brings one life only
      {0.f, 3, 100.0, false, 800.f},
      {300.f, 3, 299.5, true, 900.f},    // down to 0.5 s: the life is due
      {300.f, 3, 298.5, false, 1.5f},
      {300.f, 3, 299.0, true, 900.f},    // exactly 1 s left counts as due
      {300.f, 5, 400.0, false, -100.f},  // full lives: no life, the timer just runs on
      {-5.f, 4, 0.0, false, 900.f},
  };
  for (const auto& c : cases) {
    // A working copy, since the call overwrites it and the failure messages still need the
    // starting value.
    float rest = c.rest;
    EXPECT_EQ(pv::lifeTimerTick(rest, c.lives, 5, 900.f, c.t), c.due) << c.rest << " - " << c.t;
    EXPECT_FLOAT_EQ(rest, c.restAfter) << c.rest << " - " << c.t;
  }
}

// The limit is the missing lives times the period: with 3 of 5 lives it is 2 × 900 = 1800 s, and
// 1900 is past it. With none left it is 4500 s, so 4501 is just enough.
TEST(LifeTimerMath, RefillAllOnlyBeyondTheWholeMissingTime) {
  EXPECT_TRUE(pv::lifeTimerRefillsAll(1900, 3, 5, 900.f));
  EXPECT_FALSE(pv::lifeTimerRefillsAll(1800, 3, 5, 900.f));  // exactly 2 × 900 is not more
  EXPECT_FALSE(pv::lifeTimerRefillsAll(1000, 3, 5, 900.f));
  EXPECT_TRUE(pv::lifeTimerRefillsAll(4501, 0, 5, 900.f));
  // Hours, minutes and seconds are summed: 3600 + 120 + 5.
  EXPECT_DOUBLE_EQ(pv::lifeRestoreSeconds(1, 2, 5), 3725.0);
}

// The hours argument picks the format: 5400 s reads 90:00 when it is 0, while 3725 s reads
// 01:02:05 when it is 1. Fractions are cut, not rounded, so 59.99 shows 00:59, and negative time
// shows zero. Lives at or above the cap give FULL with three leading spaces. The huge float comes
// out as 1'000'000'000 s, which is 277777 h 46 min 40 s, instead of overflowing an integer.
TEST(LifeTimerMath, LabelText) {
  struct Case {
    float rest;
    int lives;
    float hours;
    const char* text;
  } cases[] = {
      {845.f, 4, 0.f, "14:05"},      {845.9f, 4, 0.f, "14:05"},  {59.99f, 4, 0.f, "00:59"},
      {0.f, 0, 0.f, "00:00"},        {3725.f, 4, 1.f, "01:02:05"}, {5400.f, 4, 0.f, "90:00"},
      {-3.f, 4, 0.f, "00:00"},       {845.f, 5, 0.f, "   FULL"}, {845.f, 7, 1.f, "   FULL"},
      {3.0e38f, 4, 1.f, "277777:46:40"},
  };
  for (const auto& c : cases) EXPECT_EQ(pv::lifeTimerText(c.rest, c.lives, 5, c.hours), c.text) << c.rest;
}

// Stored progress is found by these exact strings, so a changed format would lose sight of
// existing values. Star keys pad to at least three digits and do not cut longer numbers. A minus
// sign comes on top of the three digits. Score keys are not padded.
TEST(PrefKeys, LevelProgressKeys) {
  EXPECT_EQ(pv::prefkeys::starsCountKey(7), "Level.007.StarsCount");
  EXPECT_EQ(pv::prefkeys::starsCountKey(123), "Level.123.StarsCount");
  EXPECT_EQ(pv::prefkeys::starsCountKey(1234), "Level.1234.StarsCount");
  EXPECT_EQ(pv::prefkeys::starsCountKey(0), "Level.000.StarsCount");
  EXPECT_EQ(pv::prefkeys::starsCountKey(-5), "Level.-005.StarsCount");
  EXPECT_EQ(pv::prefkeys::scoreKey(12), "Score12");
}

// Drops log messages while it lives, for tests that feed in bad input on purpose. The sink is
// global, so the destructor has to take it out again.
struct SilentLog {
  SilentLog() { pv::log::setSink([](pv::log::Level, std::string_view) {}); }
  ~SilentLog() { pv::log::setSink(nullptr); }
};

// Every value differs from the others around it in a way that shows a mix-up of fields. The
// "comment" key is accepted without a problem, although unknown keys are normally reported.
// "callsTreshold" is the spelling the file format uses.
TEST(EconomySettingsFile, ReadsEveryValueAndTheInterstitialTable) {
  auto r = pv::parseEconomySettings(R"({
    "comment": "x", "CapOfLife": 7, "TotalTimeForRestLifeHours": 1, "TotalTimeForRestLifeMin": 2,
    "TotalTimeForRestLifeSec": 5.5, "FirstGems": 100, "FirstShields": 2, "FirstStars": 3, "FailedCost": 90,
    "ExtraFailedMoves": 10, "CostIfRefill": 45, "showPopupScores": false,
    "adsEvents": [{"gameEvent": "GameOver", "adType": "Interstitial", "callsTreshold": 3},
                  {"gameEvent": 11, "callsTreshold": 0}]})",
                                        "s.json");
  EXPECT_TRUE(r.fileRead);
  EXPECT_TRUE(r.problems.empty());
  const auto& s = r.settings;
  EXPECT_EQ(s.lifeCap, 7);
  EXPECT_FLOAT_EQ(s.totalTimeForRestLifeHours, 1.f);
  EXPECT_FLOAT_EQ(s.totalTimeForRestLifeMin, 2.f);
  EXPECT_FLOAT_EQ(s.totalTimeForRestLifeSec, 5.5f);
  EXPECT_EQ(s.firstGems, 100);
  EXPECT_EQ(s.firstShields, 2);
  EXPECT_EQ(s.firstStars, 3);
  EXPECT_EQ(s.failedCost, 90);
  EXPECT_EQ(s.extraFailedMoves, 10);
  EXPECT_EQ(s.costIfRefill, 45);
  EXPECT_FALSE(s.showPopupScores);
  // ASSERT, because the rows are indexed below.
  ASSERT_EQ(s.adsEvents.size(), 2u);
  // An event may be given by name or by number: "GameOver" becomes 6, and 11 is taken as it is.
  // The second row also shows that adType may be left out.
  EXPECT_EQ(s.adsEvents[0].gameEvent, 6);
  EXPECT_EQ(s.adsEvents[0].callsThreshold, 3);
  // The running count is not part of the file and starts at 0.
  EXPECT_EQ(s.adsEvents[0].calls, 0);
  EXPECT_EQ(s.adsEvents[1].gameEvent, 11);
  EXPECT_EQ(s.adsEvents[1].callsThreshold, 0);
}

TEST(EconomySettingsFile, ABadValueKeepsItsBuiltInValueAndIsReported) {
  SilentLog quiet;
  // Comparing with a default-constructed object keeps the test valid when a built-in value
  // changes.
  const pv::EconomySettings def;
  // `mentions` is the part of the message that must point to the fault. The rows try wrong types,
  // fractions, null, negative numbers and numbers past int: 18446744073709551615 would turn into
  // -1 if it were simply narrowed. A restore time of zero is reported as a whole, not under its
  // key, and a misspelt key is reported under the name found in the file.
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"({"CapOfLife": 0})", "CapOfLife"},
      {R"({"CapOfLife": -3})", "CapOfLife"},
      {R"({"CapOfLife": "5"})", "CapOfLife"},
      {R"({"CapOfLife": 5.5})", "CapOfLife"},
      {R"({"CapOfLife": 18446744073709551615})", "CapOfLife"},
      {R"({"FirstGems": 3000000000})", "FirstGems"},
      {R"({"FirstGems": -1})", "FirstGems"},
      {R"({"FailedCost": null})", "FailedCost"},
      {R"({"showPopupScores": 1})", "showPopupScores"},
      {R"({"TotalTimeForRestLifeMin": -1})", "TotalTimeForRestLifeMin"},
      {R"({"TotalTimeForRestLifeMin": 0})", "restore time"},
      {R"({"TotalTimeForRestLifeHours": 200})", "TotalTimeForRestLifeHours"},
      {R"({"CapOfLyfe": 9})", "CapOfLyfe"},
  };
  for (const auto& c : cases) {
    auto r = pv::parseEconomySettings(c.json, "s.json");
    // Exactly one problem, so a fault is neither swallowed nor reported twice. The index below
    // depends on it too.
    ASSERT_EQ(r.problems.size(), 1u) << c.json;
    EXPECT_NE(r.problems[0].find(c.mentions), std::string::npos) << r.problems[0];
    EXPECT_NE(r.problems[0].find("s.json"), std::string::npos) << r.problems[0];
    EXPECT_EQ(r.settings.lifeCap, def.lifeCap) << c.json;
    EXPECT_EQ(r.settings.firstGems, def.firstGems) << c.json;
    EXPECT_EQ(r.settings.failedCost, def.failedCost) << c.json;
    EXPECT_EQ(r.settings.showPopupScores, def.showPopupScores) << c.json;
    EXPECT_FLOAT_EQ(r.settings.totalTimeForRestLifeMin, def.totalTimeForRestLifeMin) << c.json;
    EXPECT_FLOAT_EQ(r.settings.totalTimeForRestLifeHours, def.totalTimeForRestLifeHours) << c.json;
  }
  // The restore time is taken as a whole: one bad part keeps all three.
  auto r = pv::parseEconomySettings(R"({"TotalTimeForRestLifeHours": 2, "TotalTimeForRestLifeMin": "x"})", "s.json");
  // The 2 hours are valid on their own and are still dropped because the minutes are not a number.
  EXPECT_FLOAT_EQ(r.settings.totalTimeForRestLifeHours, def.totalTimeForRestLifeHours);
}

// One fault per row: a name in the wrong case, a negative count, a missing count, an event number
// out of range, another ad type, and an entry that is no object. The last row is good and must
// survive the six before it.
TEST(EconomySettingsFile, BadInterstitialRowsAreLeftOut) {
  SilentLog quiet;
  auto r = pv::parseEconomySettings(R"({"adsEvents": [
      {"gameEvent": "Gameover", "callsTreshold": 3},
      {"gameEvent": "GameOver", "callsTreshold": -1},
      {"gameEvent": "GameOver"},
      {"gameEvent": 18, "callsTreshold": 1},
      {"gameEvent": "GameOver", "adType": "Banner", "callsTreshold": 1},
      7,
      {"gameEvent": "Pause", "callsTreshold": 2}]})",
                                    "s.json");
  ASSERT_EQ(r.settings.adsEvents.size(), 1u);
  EXPECT_EQ(r.settings.adsEvents[0].gameEvent, 8);
  // A lower bound: each of the six bad rows must leave a trace, but a row may cause more than one
  // message.
  EXPECT_GE(r.problems.size(), 6u);
  auto notList = pv::parseEconomySettings(R"({"adsEvents": {"gameEvent": "Pause"}})", "s.json");
  EXPECT_TRUE(notList.settings.adsEvents.empty());
  EXPECT_EQ(notList.problems.size(), 1u);
}

// `fileRead` is false when the text as a whole is unusable, in contrast to a single bad value.
// That covers empty and cut-off text, valid JSON that is no object, a trailing comma and a byte
// that is not UTF-8.
TEST(EconomySettingsFile, UnreadableFilesGiveTheBuiltInValues) {
  SilentLog quiet;
  const pv::EconomySettings def;
  for (const char* text : {"", "{", "[1, 2]", "\"text\"", "{\"CapOfLife\": 5,}", "{\"a\": \"\xff\"}"}) {
    auto r = pv::parseEconomySettings(text, "s.json");
    EXPECT_FALSE(r.fileRead) << text;
    ASSERT_EQ(r.problems.size(), 1u) << text;
    EXPECT_EQ(r.settings.lifeCap, def.lifeCap);
    EXPECT_TRUE(r.settings.adsEvents.empty());
  }
  // A file that cannot be opened ends the same way as a malformed one, with its path in the
  // message.
  auto missing = pv::loadEconomySettings("/nonexistent/settings.json");
  EXPECT_FALSE(missing.fileRead);
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_NE(missing.problems[0].find("/nonexistent/settings.json"), std::string::npos);
}

// Checks the real data file, so a misspelt key or a value out of range in it fails here and not in
// the game.
TEST(EconomySettingsFile, ShippedFileReadsCleanly) {
  std::string path = std::string(POPVALE_SOURCE_ASSETS) + "/data/settings.json";
  auto r = pv::loadEconomySettings(path);
  EXPECT_TRUE(r.fileRead);
  EXPECT_TRUE(r.problems.empty()) << (r.problems.empty() ? "" : r.problems[0]);
  EXPECT_GE(r.settings.lifeCap, 1);
  EXPECT_GT(pv::lifeRestoreSeconds(r.settings.totalTimeForRestLifeHours, r.settings.totalTimeForRestLifeMin,
                                   r.settings.totalTimeForRestLifeSec),
            0.0);
}

}  // namespace
