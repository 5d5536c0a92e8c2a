/*
 * Feeds small level texts to LevelRecord's two readers and checks the static fields they fill, the
 * returned ReadResult and the log. A full reading stores settings, grid and palette, while a
 * header reading acts on MODE lines alone. The record is static, so a value left by one reading is
 * still there for the next; many tests rely on that by reading twice, and the fixture resets the
 * record around each test. Grid codes such as 12 or 99 get their meaning from the small item table
 * that the fixture installs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/random.h"
#include "level/level_record.h"
#include "level_support.h"

using namespace pv;
using namespace pvtest;

namespace {

using Palette = std::vector<ItemColor>;

// Flattens colorsDict so that the index in the result is the palette key; a gap or a wrong order
// in the keys fails the check inside. EXPECT is used because gtest's ASSERT macros need a function
// returning void.
Palette palette() {
  Palette p;
  int key = 0;
  for (auto& [k, c] : LevelRecord::colorsDict) {
    EXPECT_EQ(k, key++) << "palette keys must run 0..n-1";
    p.push_back(c);
  }
  return p;
}

// The name only labels the text: it comes back as error->file and in the logged message, and no
// file is opened under it here.
ReadResult full(const std::string& text, std::string_view name = "test.txt") {
  return LevelRecord::processGameDataFromString(text, name);
}

std::string header() { return "MODE 2\nSIZE 11/70\n"; }

}  // namespace

// Empty fields are skipped, not read as zero: "0//30" has the fields 0 and 30, so the limit is 30.
// Blanks around a number and a plus sign are accepted, fields after the second are ignored, and -3
// is stored as 0.
TEST_F(LevelFixture, LimitLineGivesTheSecondNumberNeverNegative) {
  struct Case {
    const char* line;
    float moves;
  } cases[] = {
      {"LIMIT 0/25", 25}, {"LIMIT 1/25", 25}, {"LIMIT 5/-3", 0}, {"LIMIT 0/25/9", 25},
      {"LIMIT  0 / 25 ", 25}, {"LIMIT 0//30", 30}, {"LIMIT +2/+12", 12},
  };
  for (auto& c : cases) {
    // 99 matches no expected value, so a reading that left the limit untouched would fail the
    // check below.
    LevelRecord::limitAmount(99);
    auto r = full(header() + c.line + "\n");
    EXPECT_TRUE(r.ok()) << c.line << ": " << (r.error ? r.error->describe() : "");
    EXPECT_EQ(LevelRecord::limitAmount(), c.moves) << c.line;
  }
}

TEST_F(LevelFixture, MoveSetterNeverStoresANegativeCount) {
  LevelRecord::limitAmount(-3);
  EXPECT_EQ(LevelRecord::limitAmount(), 0);
  LevelRecord::limitAmount(7);
  EXPECT_EQ(LevelRecord::limitAmount(), 7);
  // NaN compares false with every number, so a guard written as "less than zero" would let it
  // through; the setter has to turn it into 0 as well.
  LevelRecord::limitAmount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(LevelRecord::limitAmount(), 0);
}

// The order of colours in the grid decides their keys, row by row and left to right. "3 1 3" puts
// RED at key 0 and BLUE at key 1, and the second 3 adds nothing.
TEST_F(LevelFixture, PaletteFollowsFirstAppearance) {
  struct Case {
    std::vector<std::string> rows;
    Palette want;
  } cases[] = {
      {{"3 1 3"}, {ItemColor::RED, ItemColor::BLUE}},
      {{"0 5", "2 5 3"}, {ItemColor::YELLOW, ItemColor::GREEN, ItemColor::RED}},
      // A pet of an ordinary colour adds its colour; a random or stone bubble adds none.
      {{"7 8 12 1"}, {ItemColor::RED, ItemColor::BLUE}},
      // Rotation, Extra and Breakable kinds add no colour even when they have one.
      {{"9 10 11 6"}, {ItemColor::ORANGE}},
  };
  for (auto& c : cases) {
    std::string text = header();
    for (auto& r : c.rows) text += r + "\n";
    ASSERT_TRUE(full(text).ok());
    EXPECT_EQ(palette(), c.want) << text;
  }
}

// None of the codes 9 10 11 7 8 13 adds a colour, so the palette is still empty after the grid and
// the fallback fills it. It starts with yellow and red, then draws up to the COLOR LIMIT: -1, 0
// and 2 all end with two colours, 4 ends with two drawn ones. Orange is never drawn.
TEST_F(LevelFixture, FallbackPaletteWhenTheGridHasNoColouredBubble) {
  const Palette yr = {ItemColor::YELLOW, ItemColor::RED};
  const std::set<ItemColor> drawable = {ItemColor::BLUE, ItemColor::GREEN, ItemColor::VIOLET};
  struct Case {
    int colors;
    size_t size;
  } cases[] = {{-1, 2}, {0, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
  for (auto c : cases) {
    std::set<ItemColor> seenAtKey2;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      // Seeding before each reading makes the draw repeatable, so a failure shows up again with
      // the same seed.
      rng().seed(seed);
      auto r = full(header() + "COLOR LIMIT " + std::to_string(c.colors) + "\n9 10 11 7 8 13\n");
      ASSERT_TRUE(r.ok()) << r.error->describe();
      Palette p = palette();
      // This must stop the test on a mismatch, because the begin() + 2 below is valid only with at
      // least two entries.
      ASSERT_EQ(p.size(), c.size) << c.colors;
      EXPECT_EQ(Palette(p.begin(), p.begin() + 2), yr);
      // A set drops duplicates, so a colour drawn twice makes it smaller than the number of drawn
      // entries.
      std::set<ItemColor> rest(p.begin() + 2, p.end());
      EXPECT_EQ(rest.size(), p.size() - 2) << "no colour twice";
      for (auto col : rest) EXPECT_TRUE(drawable.count(col)) << colorName(col);
      if (p.size() > 2) seenAtKey2.insert(p[2]);
    }
    // The draw is random: over forty seeds every drawable colour turns up at key 2.
    if (c.size > 2) {
      EXPECT_EQ(seenAtKey2, drawable) << c.colors;
    }
  }
}

TEST_F(LevelFixture, FallbackPaletteStopsAtFiveColours) {
  // Only three colours are left to draw after yellow and red; more must not loop for ever.
  auto r = full(header() + "COLOR LIMIT 9\n0 0\n");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(palette().size(), 5u);
  // The number from the file is stored as it stands, so colors can be larger than the palette and
  // must not be used as its size.
  EXPECT_EQ(LevelRecord::colors, 9);
}

// Reads the same level with both line endings and compares the results. The text includes a blank
// line, a trailing blank and leading blanks, since a stray carriage return could turn any of these
// into a faulty code or an extra grid row.
TEST_F(LevelFixture, CarriageReturnsReadLikeLineFeeds) {
  const std::string lf =
      "MODE 2\nSIZE 11/70\nLIMIT 0/25\nCOLOR LIMIT 3\nSTARS 100/200/300\nPOWERUPS 1/0/1/0\n"
      "1 2 3 12 \n\n  4 5 14\n6\n";
  std::string crlf;
  for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);

  ASSERT_TRUE(full(lf).ok());
  // The results of the first reading are set aside here because the second one writes to the same
  // static fields.
  auto map = LevelRecord::map;
  auto pal = palette();
  auto stars = std::array{LevelRecord::star1, LevelRecord::star2, LevelRecord::star3};
  auto powers = LevelRecord::powerups;
  int pets = LevelRecord::getTotalTargetCount();

  LevelRecord::resetLevel();
  auto r = full(crlf);
  ASSERT_TRUE(r.ok()) << r.error->describe();
  EXPECT_EQ(LevelRecord::map, map);
  EXPECT_EQ(palette(), pal);
  // The extra parentheses keep the commas inside the braces from being taken as separators between
  // the macro's arguments.
  EXPECT_EQ((std::array{LevelRecord::star1, LevelRecord::star2, LevelRecord::star3}), stars);
  EXPECT_EQ(LevelRecord::powerups, powers);
  EXPECT_EQ(LevelRecord::getTotalTargetCount(), pets);
  EXPECT_EQ(LevelRecord::limitAmount(), 25);
  EXPECT_EQ(LevelRecord::colors, 3);
  // The fixed numbers from here on catch the case where both readings go wrong in the same way.
  // Codes 12 and 14 are the two pets.
  EXPECT_EQ(pets, 2);
  EXPECT_EQ(LevelRecord::map[11 * 1 + 2], kPetBlue);  // "4 5 14" is the second grid row
}

// "COLOR LIMIT 4" contains the text "LIMIT 4", so a reader that searched for the shorter key
// anywhere in the line would change the move limit. The 33 set beforehand shows that it does not.
TEST_F(LevelFixture, ColorLimitIsItsOwnKey) {
  LevelRecord::limitAmount(33);
  auto r = full(header() + "COLOR LIMIT 4\n1\n");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(LevelRecord::colors, 4);
  EXPECT_EQ(LevelRecord::limitAmount(), 33);  // not read as "LIMIT "
  EXPECT_EQ(LevelRecord::map[0], kBlue);      // not read as a grid row
  EXPECT_EQ(r.gridLines, 1);
  EXPECT_TRUE(r.keys.colorLimit);
  EXPECT_FALSE(r.keys.limit);
}

TEST_F(LevelFixture, StartUpValuesAndMissingKeysKeepEarlierValues) {
  // Right after start-up: 40 moves, zero stars, no powerups, no colour count.
  ASSERT_TRUE(full("MODE 2\nSIZE 11/70\n1 2\n").ok());
  EXPECT_EQ(LevelRecord::limitAmount(), 40);
  EXPECT_EQ(LevelRecord::star1 + LevelRecord::star2 + LevelRecord::star3, 0);
  EXPECT_EQ(LevelRecord::powerups, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(LevelRecord::colors, 0);

  ASSERT_TRUE(full("MODE 2\nSIZE 11/70\nLIMIT 0/22\nCOLOR LIMIT 4\nSTARS 1/2/3\nPOWERUPS 1/1/0/1\n1\n").ok());
  // With no SIZE line the columns of the previous reading apply. Settings carry over from level to
  // level in this way, unlike the map, which is cleared.
  auto r = full("MODE 2\n3 3\n");  // every key but MODE missing
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(LevelRecord::maxCols, 11);
  EXPECT_EQ(LevelRecord::maxRows, 70);
  EXPECT_EQ(LevelRecord::limitAmount(), 22);
  EXPECT_EQ(LevelRecord::colors, 4);
  EXPECT_EQ((std::array{LevelRecord::star1, LevelRecord::star2, LevelRecord::star3}), (std::array{1, 2, 3}));
  EXPECT_EQ(LevelRecord::powerups, (std::array<int, 4>{1, 1, 0, 1}));
  // The keys flags describe this reading alone, so they tell a value that was read from one that
  // was carried over.
  EXPECT_FALSE(r.keys.limit);
  EXPECT_FALSE(r.keys.stars);
}

// Grid rows are numbered among themselves, with key lines in between not counted. The first row
// starts at 0 * 0 = 0 and the second, read after SIZE, at 1 * 11 = 11. MODE may even follow the
// grid.
TEST_F(LevelFixture, KeyLinesMayStandAnywhere) {
  auto r = full("1 2\nSTARS 10/20/30\nSIZE 11/70\n3\nMODE 2\nPOWERUPS 0/1/0/0/7\n");
  ASSERT_TRUE(r.ok()) << r.error->describe();
  EXPECT_EQ(LevelRecord::star3, 30);
  EXPECT_EQ(LevelRecord::powerups[1], 1);  // a fifth field is ignored
  // The SIZE line came after the first grid row: that row used the column count of before (0).
  EXPECT_EQ(LevelRecord::map[0], kBlue);
  EXPECT_EQ(LevelRecord::map[1], kGreen);
  EXPECT_EQ(LevelRecord::map[11], kRed);
  EXPECT_EQ(r.gridLines, 2);
}

// The codes 12, 13, 14 and 13 make four pets. Only 12 and 14 bring a colour; the plain blue bubble
// in the second row finds BLUE already present.
TEST_F(LevelFixture, PetsAreCountedPerCubCellWhateverTheirColour) {
  auto r = full(header() + "12 13 0 14\n1 13\n");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(LevelRecord::getTotalTargetCount(), 4);
  EXPECT_EQ(LevelRecord::getTargetCount(), 0);
  EXPECT_EQ(palette(), (Palette{ItemColor::RED, ItemColor::BLUE}));
  // The manager's own check looks at pets only, so no star source is needed here, unlike with
  // LevelRecord::checkTargetComplete.
  EXPECT_FALSE(LevelRecord::targetManager->checkTargetComplete());
  LevelRecord::addTargetCount(4);
  EXPECT_TRUE(LevelRecord::targetManager->checkTargetComplete());
}

// Codes are stored one after another from the row's start without a stop at the last column. With
// 11 columns, the twelfth code lands in cell 11, the first cell of the next row. A later row
// replaces only as many cells as it has codes, so cell 12 keeps its 3.
TEST_F(LevelFixture, LongGridLinesSpillIntoTheNextRow) {
  auto r = full(header() + "1 1 1 1 1 1 1 1 1 1 1 2 3\n");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(LevelRecord::map[11], kGreen);
  EXPECT_EQ(LevelRecord::map[12], kRed);
  r = full(header() + "1 1 1 1 1 1 1 1 1 1 1 2 3\n4\n");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(LevelRecord::map[11], kViolet);  // the next grid line overwrites the spilled codes
  EXPECT_EQ(LevelRecord::map[12], kRed);
}

TEST_F(LevelFixture, TheMapIsClearedBeforeEachFullReading) {
  ASSERT_TRUE(full(header() + "1\n2\n3\n").ok());
  ASSERT_TRUE(full(header() + "4\n").ok());
  EXPECT_EQ(LevelRecord::map[0], kViolet);
  EXPECT_EQ(LevelRecord::map[11], 0);
  EXPECT_EQ(LevelRecord::map[22], 0);
}

// An unplayable MODE does not stop the reading: the LIMIT after it still takes effect, and the
// error is returned at the end with the line of the MODE. Types 0 and 1 also log the message about
// cubs, once each.
TEST_F(LevelFixture, OtherTargetTypesAreReportedAsUnplayable) {
  struct Case {
    int mode;
    int petMessages;
  } cases[] = {{0, 1}, {1, 1}, {5, 0}, {-2, 0}};
  for (auto c : cases) {
    // A new capture for each case starts the counts at zero.
    LogCapture log;
    auto r = full("SIZE 11/70\nMODE " + std::to_string(c.mode) + "\n12\nLIMIT 0/9\n", "Levels/4.txt");
    ASSERT_FALSE(r.ok()) << c.mode;
    EXPECT_EQ(r.error->file, "Levels/4.txt");
    EXPECT_EQ(r.error->line, 2);
    EXPECT_NE(r.error->reason.find("MODE " + std::to_string(c.mode)), std::string::npos) << r.error->reason;
    EXPECT_EQ(log.count(log::Level::Error, "Please add some cubs to the level!"), c.petMessages);
    EXPECT_EQ(log.count(log::Level::Error, r.error->describe()), 1);
    EXPECT_FALSE(LevelRecord::isTargetPets());
    EXPECT_EQ(LevelRecord::limitAmount(), 9);  // the rest of the file was still read
    ASSERT_TRUE(LevelRecord::lastError);
    EXPECT_EQ(LevelRecord::lastError->describe(), r.error->describe());
  }
  // The last MODE line decides.
  EXPECT_TRUE(full("MODE 0\nMODE 2\n1\n").ok());
  // A successful reading clears the error that the cases above left behind.
  EXPECT_FALSE(LevelRecord::lastError);
}

// A missing MODE is an error only while no target type is known. After a MODE 2 level the type
// stays, but the saved pets go back from 2 to 0 and the total is counted afresh from the new grid.
TEST_F(LevelFixture, AFileWithoutModeKeepsTheTypeButNotTheCount) {
  auto r = full("SIZE 11/70\n1\n");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error->reason.find("no MODE line"), std::string::npos);

  ASSERT_TRUE(full(header() + "12 12\n").ok());
  LevelRecord::addTargetCount(2);
  r = full("SIZE 11/70\n12\n");
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(LevelRecord::isTargetPets());
  EXPECT_EQ(LevelRecord::getTargetCount(), 0);
  EXPECT_EQ(LevelRecord::getTotalTargetCount(), 1);
}

TEST_F(LevelFixture, MalformedFilesReportFileLineAndReason) {
  struct Case {
    std::string text;
    int line;
    std::string reason;
  } cases[] = {
      {"MODE two\n", 1, "MODE: not a decimal integer: \"two\""},
      {"MODE 2\nSIZE 11/70\nLIMIT 0/x\n", 3, "LIMIT: not a decimal integer: \"x\""},
      {"MODE 2\nLIMIT zero/25\n", 2, "LIMIT: not a decimal integer"},
      {"MODE 2\nLIMIT 0/99999999999\n", 2, "number out of range"},
      {"MODE 2\nLIMIT 25\n", 2, "LIMIT: too few fields: needs 2, found 1"},
      {"MODE 2\nSIZE 11\n", 2, "SIZE: too few fields"},
      {"MODE 2\nSTARS 100/200\n", 2, "STARS: too few fields: needs 3, found 2"},
      {"MODE 2\nPOWERUPS 1/0/0\n", 2, "POWERUPS: too few fields"},
      {"MODE 2\nCOLOR LIMIT 3/4\n", 2, "COLOR LIMIT: not a decimal integer"},
      {"MODE 2\nSIZE 11/70\n\n1 2 99\n", 4, "cell code 99 is not in the item table"},
      {"MODE 2\nSIZE 11/70\n1 -1\n", 3, "cell code -1 is not in the item table"},
      {"MODE 2\nSIZE 11/70\n1 1.5\n", 3, "not a decimal integer: \"1.5\""},
      {"MODE 2\nSIZE 11/70\n1\t2\n", 3, "not a decimal integer: \"1\\t2\""},
      {"MODE 2\nSIZE 11/70\n1 x\r\n", 3, "grid row 1, code 2: not a decimal integer: \"x\""},
      {"MODE 2\nSIZE -5/70\n1\n0 1\n", 4, "outside the 770-cell map"},
      {"MODE 2\nSIZE 2147483647/1\n0\n1\n", 4, "outside the 770-cell map"},
  };
  for (auto& c : cases) {
    LogCapture log;
    auto r = full(c.text, "Levels/12.txt");
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error->file, "Levels/12.txt");
    EXPECT_EQ(r.error->line, c.line) << c.text;
    // The expected text is only a part of the reason, so some cases leave out the quoted value or
    // the counts.
    EXPECT_NE(r.error->reason.find(c.reason), std::string::npos) << r.error->reason << "\n wanted: " << c.reason;
    EXPECT_TRUE(log.anyContaining(log::Level::Error, "Levels/12.txt:" + std::to_string(c.line) + ": "));
    ASSERT_TRUE(LevelRecord::lastError);
    EXPECT_EQ(LevelRecord::lastError->line, c.line);
  }
}

// Values are stored as they are read and are not rolled back. Two STARS fields therefore reach
// star1 and star2 before the missing third is reported, and star3 keeps the 0 from the reset. A
// malformed line ends the reading, whereas an unplayable MODE does not.
TEST_F(LevelFixture, ValuesReadBeforeAFaultStayStored) {
  auto r = full("MODE 2\nSIZE 11/70\nLIMIT 0/17\nSTARS 100/200\n");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(LevelRecord::limitAmount(), 17);
  EXPECT_EQ(LevelRecord::star1, 100);
  EXPECT_EQ(LevelRecord::star2, 200);
  EXPECT_EQ(LevelRecord::star3, 0);

  r = full("MODE 2\nSIZE 11/70\n1 2 3\n4 5 99 6\nLIMIT 0/5\n");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(LevelRecord::map[11], kViolet);
  EXPECT_EQ(LevelRecord::map[12], kYellow);
  EXPECT_EQ(LevelRecord::map[13], 0);       // the faulty code and what follows are not stored
  EXPECT_EQ(LevelRecord::limitAmount(), 17);  // the reading stopped before the LIMIT line
}

TEST_F(LevelFixture, NothingIsWrittenPastTheMap) {
  // 71 full grid rows: the 71st would start at cell 770.
  std::string text = header();
  for (int r = 0; r < 71; ++r) text += "1 2 3 4 5 6 1 2 3 4 5\n";
  auto res = full(text);
  ASSERT_FALSE(res.ok());
  EXPECT_EQ(res.error->line, 2 + 71);
  EXPECT_NE(res.error->reason.find("cell index 770"), std::string::npos) << res.error->reason;
  EXPECT_EQ(LevelRecord::map[769], kYellow);  // the 70th row was stored in full
  // The faulty row is not counted; gridLines holds the rows that were stored completely.
  EXPECT_EQ(res.gridLines, 70);

  // The last row of a 70-row file may not spill past the end either.
  text = header();
  // After 69 rows the next one starts at 69 * 11 = 759. Eleven codes fill it up to cell 769, and
  // the twelfth would go to 770.
  for (int r = 0; r < 69; ++r) text += "0\n";
  text += "1 1 1 1 1 1 1 1 1 1 1 1\n";
  res = full(text);
  ASSERT_FALSE(res.ok());
  EXPECT_NE(res.error->reason.find("code 12"), std::string::npos);

  // A wider SIZE reaches the end sooner.
  text = "MODE 2\nSIZE 12/70\n";
  for (int r = 0; r < 70; ++r) text += "1\n";
  res = full(text);
  ASSERT_FALSE(res.ok());
  EXPECT_EQ(res.gridLines, 65);  // 12 * 64 = 768 is the last row start inside the map
}

TEST_F(LevelFixture, WithoutAnItemTableEveryBubbleIsAnError) {
  // Replaces the table installed by SetUp with an empty one. The reason then names the missing
  // table instead of calling code 1 unknown.
  LevelRecord::setItemKinds({});
  auto r = full(header() + "1\n");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error->reason.find("no item table loaded"), std::string::npos);
}

// The header reading skips lines that would be errors in a full one, such as "STARS x" or words in
// place of a grid row. It empties the palette and makes a new manager, yet leaves the map and the
// limit as they were.
TEST_F(LevelFixture, HeaderReadingAppliesOnlyModeLines) {
  ASSERT_TRUE(full(header() + "LIMIT 0/12\n1 2\n").ok());
  LevelRecord::addTargetCount(1);
  auto before = LevelRecord::map;
  auto r = LevelRecord::processDataFromString("LIMIT 0/99\nnot a grid row\nSTARS x\nMODE 2\n3 3 3\n", "Levels/2.txt");
  ASSERT_TRUE(r.ok()) << r.error->describe();
  EXPECT_TRUE(LevelRecord::colorsDict.empty());
  EXPECT_TRUE(LevelRecord::isTargetPets());
  EXPECT_EQ(LevelRecord::getTargetCount(), 0);  // a new manager
  EXPECT_EQ(LevelRecord::limitAmount(), 12);
  EXPECT_EQ(LevelRecord::map, before);

  LogCapture log;
  r = LevelRecord::processDataFromString("MODE 1\n", "Levels/2.txt");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error->line, 1);
  // The type is set even though the reading fails, so getTarget alone does not tell whether the
  // level can be played.
  EXPECT_EQ(LevelRecord::getTarget(), TargetType::Round);
  EXPECT_EQ(log.count(log::Level::Error, "Please add some cubs to the level!"), 1);

  r = LevelRecord::processDataFromString("MODE x\n", "Levels/2.txt");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error->reason.find("not a decimal integer"), std::string::npos);

  // Clears the target left by the readings above, so that the text without MODE has no type to
  // fall back on.
  LevelRecord::resetLevel();
  r = LevelRecord::processDataFromString("SIZE 11/70\n1\n", "Levels/2.txt");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error->reason.find("no MODE line"), std::string::npos);
}

TEST_F(LevelFixture, OddInputNeverBreaksTheRecord) {
  // The text with a NUL inside needs its length of 9 spelled out, because a string built from the
  // bare literal would end at the NUL.
  const std::string inputs[] = {
      "",
      "\n\n\n",
      "\r\n\r\n",
      std::string("MODE 2\n\0\n", 9),
      "MODE \nSIZE /\nLIMIT /\nSTARS //\nPOWERUPS ///\n",
      "MODE 2 MODE\nSIZEMODE 2\n",
      "MODE 2\n" + std::string(5000, ' ') + "1\n",
      "MODE 2\nSIZE 11/70\n" + std::string(100000, '1'),
      "MODE 2\nSIZE 0/0\n1 2 3\n4 5 6\n",
      "MODE 2\nSIZE -1/-1\n0\n",
  };
  for (auto& in : inputs) {
    // The result is ignored because some of these texts are errors. There is no reset between
    // them, so each text also meets the state left by the one before.
    full(in);
    LevelRecord::processDataFromString(in);
    EXPECT_GE(LevelRecord::limitAmount(), 0);
    auto p = palette();  // keys still 0..n-1
    EXPECT_LE(p.size(), 6u);
  }
}
