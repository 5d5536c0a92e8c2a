// Level files on disk: loading by level number, the level to play from the preference store, the
// level check, and the shipped levels themselves.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <sstream>

#include "level/level_check.h"
#include "level/level_record.h"
#include "level_support.h"

using namespace pv;
using namespace pvtest;

namespace levelfiles_fx {

std::string goodLevel(int moves, const std::string& grid) {
  return "MODE 2\nSIZE 11/70\nLIMIT 0/" + std::to_string(moves) + "\nCOLOR LIMIT 2\nSTARS 10/20/30\n" +
         "POWERUPS 0/0/0/0\n" + grid;
}

// LevelRecord keeps its state in static members, so each test points it at its own temporary
// folder once the base set-up has run. A test writes the levels it needs before it loads them.
class LevelFiles : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    LevelRecord::setAssetsRoot(dir.path().string());
  }
  TempDir dir;
};

}  // namespace levelfiles_fx
using namespace levelfiles_fx;

TEST_F(LevelFiles, LoadsLevelNByItsResourceName) {
  // The resource name has no extension; the file read is this path under the assets root with .txt
  // added.
  EXPECT_EQ(LevelRecord::resourceName(12), "Levels/12");
  dir.write("Levels/3.txt", goodLevel(27, "1 12 3\n"));
  auto r = LevelRecord::loadDataFromLocal(3);
  ASSERT_TRUE(r.ok()) << r.error->describe();
  EXPECT_EQ(LevelRecord::limitAmount(), 27);
  // The map is one flat array, row after row of 11 cells, so index 1 is row 0, column 1.
  EXPECT_EQ(LevelRecord::map[1], kPetRed);
  EXPECT_EQ(LevelRecord::getTotalTargetCount(), 1);
  // Shared by the loads: empty after a good one, while a failed one leaves its error here as well
  // as in the result.
  EXPECT_FALSE(LevelRecord::lastError);

  dir.write("Levels/4.txt", goodLevel(27, "1 77\n"));
  r = LevelRecord::loadDataFromLocal(4);
  ASSERT_FALSE(r.ok());
  // Rows and codes are counted from 1 in messages, although the map counts from 0: code 2 of grid
  // row 1 is map[1].
  EXPECT_EQ(r.error->describe(), "Levels/4.txt:7: grid row 1, code 2: cell code 77 is not in the item table");
}

TEST_F(LevelFiles, MissingLevelSaysFileNotFound) {
  // A marker value: finding 31 again at the end shows that a failed load leaves the moves alone.
  LevelRecord::limitAmount(31);
  LogCapture log;
  auto r = LevelRecord::loadDataFromLocal(9);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(log.count(log::Level::Error, "File not found!"), 1);
  EXPECT_EQ(r.error->file, "Levels/9.txt");
  EXPECT_EQ(r.error->line, 0);
  EXPECT_NE(r.error->reason.find("File not found!"), std::string::npos);
  ASSERT_TRUE(LevelRecord::lastError);
  EXPECT_EQ(LevelRecord::lastError->file, "Levels/9.txt");
  EXPECT_EQ(LevelRecord::limitAmount(), 31);

  // A folder where the file should be is not a level either.
  fs::create_directories(dir.path() / "Levels" / "5.txt");
  EXPECT_FALSE(LevelRecord::loadDataFromLocal(5).ok());
  EXPECT_FALSE(LevelRecord::loadLevel(5).ok());
}

TEST_F(LevelFiles, OversizedFileIsRefused) {
  std::string text = goodLevel(20, "1\n");
  // The padding alone is as long as the limit, so the level text in front of it pushes the file
  // over.
  text += std::string(LevelRecord::kMaxFileBytes, '\n');
  dir.write("Levels/1.txt", text);
  auto r = LevelRecord::loadDataFromLocal(1);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error->reason.find("file too large"), std::string::npos);
}

TEST_F(LevelFiles, LevelToPlayComesFromOpenLevel) {
  dir.write("Levels/1.txt", goodLevel(21, "1\n2\n"));
  dir.write("Levels/2.txt", goodLevel(22, "3\n"));
  MemoryPrefs prefs;
  std::vector<int> sunk;
  LevelRecord::setCurrentLevelSink([&](int n) { sunk.push_back(n); });

  struct Case {
    std::optional<int> openLevel;
    int level;
    float moves;
  } cases[] = {{std::nullopt, 1, 21}, {0, 1, 21}, {2, 2, 22}};
  // The cases share one store and must run in this order: the absent key can only be tried before
  // a later case sets it. Absent and 0 both mean level 1, while 2 is taken as it is.
  for (auto& c : cases) {
    if (c.openLevel) prefs.setInt("OpenLevel", *c.openLevel);
    int rows = -1, cols = -1;
    // The callback gets rows first, then columns, the reverse of the SIZE line: "SIZE 11/70"
    // arrives as 70 and 11. The -1 values would remain if it were never called.
    auto r = LevelRecord::loadLevel(prefs, [&](int rr, int cc) {
      rows = rr;
      cols = cc;
    });
    ASSERT_TRUE(r.ok()) << r.error->describe();
    EXPECT_EQ(LevelRecord::currentLevel, c.level);
    EXPECT_EQ(sunk.back(), c.level);
    EXPECT_EQ(rows, 70);
    EXPECT_EQ(cols, 11);
    EXPECT_EQ(LevelRecord::limitAmount(), c.moves);
  }

  // A level that cannot be read is recorded but not built: the callback does not run.
  prefs.setInt("OpenLevel", 3);
  bool called = false;
  auto r = LevelRecord::loadLevel(prefs, [&](int, int) { called = true; });
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(called);
  EXPECT_EQ(LevelRecord::currentLevel, 3);
  ASSERT_TRUE(LevelRecord::lastError);
  EXPECT_EQ(LevelRecord::lastError->file, "Levels/3.txt");
}

TEST_F(LevelFiles, TheLevelToPlayStartsFromTheDefaultsForWhatItsFileLeavesOut) {
  // Each value here differs from the default of a line that level 2 omits, so a leftover would
  // show: 21 moves against 40, stars 10/20/30 against zeros, colour limit 4 against 0.
  dir.write("Levels/1.txt", "MODE 2\nSIZE 11/70\nLIMIT 0/21\nCOLOR LIMIT 4\nSTARS 10/20/30\nPOWERUPS 1/1/0/1\n1\n");
  dir.write("Levels/2.txt", "MODE 2\nSIZE 11/70\n1 2\n");  // no LIMIT, COLOR LIMIT, STARS or POWERUPS
  MemoryPrefs prefs;
  prefs.setInt("OpenLevel", 1);
  // The callback may be null; the level is then read without anyone being told its size.
  ASSERT_TRUE(LevelRecord::loadLevel(prefs, nullptr).ok());
  LevelRecord::limitAmount(0);  // a won level's bonus shots spend every move left
  prefs.setInt("OpenLevel", 2);
  auto r = LevelRecord::loadLevel(prefs, nullptr);
  ASSERT_TRUE(r.ok()) << r.error->describe();
  EXPECT_EQ(LevelRecord::limitAmount(), 40);
  EXPECT_EQ((std::array{LevelRecord::star1, LevelRecord::star2, LevelRecord::star3}), (std::array{0, 0, 0}));
  EXPECT_EQ(LevelRecord::powerups, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(LevelRecord::colors, 0);
}

TEST_F(LevelFiles, TargetOnLevelUsesTheHeaderOnly) {
  dir.write("Levels/1.txt", "MODE 2\nLIMIT 0/50\n1 2\n");
  dir.write("Levels/2.txt", "MODE 0\n1\n");
  // Asking for a target must not disturb the level in memory. Level 1 says 50 moves and has a
  // grid, yet the 5 set here and the empty map have to survive the call.
  LevelRecord::limitAmount(5);
  EXPECT_EQ(LevelRecord::getTargetOnLevel(1), TargetType::RescuePets);
  EXPECT_EQ(LevelRecord::limitAmount(), 5);
  EXPECT_EQ(LevelRecord::map[0], 0);
  {
    LogCapture log;
    // Top doubles as the answer for a level that cannot be played. This file reads well, but its
    // mode is not the pet one, so the error is logged and kept in lastError.
    EXPECT_EQ(LevelRecord::getTargetOnLevel(2), TargetType::Top);
    EXPECT_EQ(log.count(log::Level::Error, "Please add some cubs to the level!"), 1);
    ASSERT_TRUE(LevelRecord::lastError);
  }
  // A file that cannot be read is never playable, even over the manager of a playable level.
  dir.write("Levels/3.txt", "MODE 2\nMODE two\n");
  // Level 7 has no file, and level 3 has a second MODE line that is not a number. Level 1 is asked
  // again before each, so that a pet target is there to be wrongly inherited.
  for (int broken : {7, 3}) {
    ASSERT_EQ(LevelRecord::getTargetOnLevel(1), TargetType::RescuePets);
    EXPECT_EQ(LevelRecord::getTargetOnLevel(broken), TargetType::Top) << broken;
  }
  LevelRecord::resetLevel();
  EXPECT_EQ(LevelRecord::getTargetOnLevel(7), TargetType::Top);  // missing: no manager
  EXPECT_FALSE(LevelRecord::isTargetPets());
}

TEST_F(LevelFiles, CheckReportsEveryProblem) {
  // The check loads the folder's own item table.
  fs::create_directories(dir.path() / "data");
  fs::copy_file(shippedAssets() / "data" / "items.json", dir.path() / "data" / "items.json");
  dir.write("Levels/1.txt", goodLevel(25, "1 11 2\n"));
  dir.write("Levels/2.txt", goodLevel(25, "1 18\n"));                  // 18 is not a code
  dir.write("Levels/3.txt", "MODE 2\nSIZE 11/70\nSTARS 1/2/3\n1 11\n");  // no LIMIT line
  dir.write("Levels/4.txt", goodLevel(30, "13 13 3 3\n"));
  dir.write("Levels/5.txt", "MODE 2\nSIZE 11/70\n1 11\n");                      // no LIMIT, no STARS
  dir.write("Levels/6.txt", "MODE 2\nLIMIT 0/20\nSTARS 1/2/3\n1 11\n");          // no SIZE
  dir.write("Levels/7.txt", "SIZE 11/70\nLIMIT 0/20\n1 11\n");                   // no MODE, no STARS
  dir.write("Levels/9.txt", goodLevel(25, "1\n"));  // after the gap at 8
  dir.write("Levels/abc.txt", "x");
  dir.write("Levels/04.txt", "x");
  dir.write("Levels/notes.md", "x");
  dir.write("Levels/.keep", "");
  fs::create_directories(dir.path() / "Levels" / "drafts");

  std::ostringstream out;
  int problems = checkLevels(dir.path().string(), out);
  const std::string text = out.str();
  // The seven problems are the bad code in level 2, the missing SIZE in 6, the missing MODE in 7,
  // the stray files 04.txt, abc.txt and notes.md, and level 9 behind the gap. Warnings are counted
  // apart and once per level: level 5 has two remarks but adds one, which with level 3 makes two.
  EXPECT_EQ(problems, 7) << text;
  const std::string want[] = {
      "level 1: pets 1, colours 2, moves 25\n",
      "level 2: error Levels/2.txt:7: grid row 1, code 2: cell code 18 is not in the item table\n",
      "level 3: pets 1, colours 1, moves 40 (warning: no LIMIT line, so 40 moves)\n",
      "level 4: pets 2, colours 1, moves 30\n",
      "level 5: pets 1, colours 1, moves 40 (warning: no LIMIT line, so 40 moves; no STARS line, so star "
      "scores 0/0/0: three stars whatever the score)\n",
      "level 6: error Levels/6.txt: missing key line SIZE\n",
      "level 7: error Levels/7.txt: no MODE line: the level has no target\n",
      "Levels/04.txt: not a level file",
      "Levels/9.txt: never read: level 8 is missing\n",
      "Levels/abc.txt: not a level file",
      "Levels/notes.md: not a level file",
      "7 levels read, 7 problems, 2 warnings\n",
  };
  // The search resumes from the last hit, so the lines must appear in the listed order. A line
  // that is not found leaves the position alone, and the remaining ones are still checked.
  size_t at = 0;
  for (auto& w : want) {
    size_t hit = text.find(w, at);
    EXPECT_NE(hit, std::string::npos) << "missing, or out of order: " << w << "\n--- output:\n" << text;
    if (hit != std::string::npos) at = hit;
  }
  // Hidden files and sub-folders are passed over in silence, unlike a stray visible file such as
  // notes.md.
  EXPECT_EQ(text.find(".keep"), std::string::npos);
  EXPECT_EQ(text.find("drafts"), std::string::npos);
  // The reader's set-up is put back.
  EXPECT_EQ(LevelRecord::assetsRoot(), dir.path().string());
  EXPECT_EQ(LevelRecord::itemKinds().length(), kTableLength);
}

TEST_F(LevelFiles, CheckWithoutLevelsOrItemsFails) {
  std::ostringstream out;
  EXPECT_GE(checkLevels(dir.path().string(), out), 2) << out.str();  // no items.json, no Levels/
  EXPECT_NE(out.str().find("items: error"), std::string::npos);
  fs::create_directories(dir.path() / "Levels");
  std::ostringstream out2;
  // An empty folder is a problem of its own: numbering starts at 1, so it is 1.txt that gets named
  // as missing.
  EXPECT_GE(checkLevels(dir.path().string(), out2), 1);
  EXPECT_NE(out2.str().find("Levels/1.txt is missing"), std::string::npos);
}

// ---- The shipped levels ----

namespace levelfiles_fx {

using Cell = std::pair<int, int>;
using CellSet = std::array<bool, LevelRecord::kMapSize>;

// The touching cells of the hexagonal packing: same row c - 1 and c + 1; rows above and below
// c - 1 and c for an even row, c and c + 1 for an odd row.
std::vector<Cell> hexNeighbours(int r, int c) {
  std::vector<Cell> out;
  out.reserve(6);
  // The left one of the two touching columns in the rows above and below. From (2, 5) it is 4,
  // giving columns 4 and 5; from (3, 5) it is 5, giving 5 and 6. The relation is mutual: (2, 5)
  // and (3, 5) list each other.
  int a = r % 2 == 0 ? c - 1 : c;
  const Cell all[] = {{r, c - 1}, {r, c + 1}, {r - 1, a}, {r - 1, a + 1}, {r + 1, a}, {r + 1, a + 1}};
  // Cells off the grid are dropped here because the flat index cannot tell: (1, -1) would become
  // 10, which is row 0, column 10. The corner (0, 0) keeps only (0, 1) and (1, 0).
  for (auto [rr, cc] : all)
    if (rr >= 0 && rr < 70 && cc >= 0 && cc < 11) out.push_back({rr, cc});
  return out;
}

// Reads the level loaded last. Nothing checks the range, so column 11 of row 0 would quietly read
// row 1, column 0.
int cell(int r, int c) { return LevelRecord::map[static_cast<size_t>(11 * r + c)]; }
bool in(const CellSet& s, Cell p) { return s[static_cast<size_t>(11 * p.first + p.second)]; }

// Cells reachable from `start` through cells that pass `through`.
template <class Through>
CellSet flood(const std::vector<Cell>& start, Through through) {
  // A breadth-first search. The start cells are marked without being put to `through`, so the
  // caller has to pick ones that belong. A neighbour is marked when it is queued, not when it is
  // taken out, which keeps it from being queued twice and lets the loop end.
  CellSet seen{};
  std::deque<Cell> todo(start.begin(), start.end());
  for (auto p : start) seen[static_cast<size_t>(11 * p.first + p.second)] = true;
  while (!todo.empty()) {
    // Copied out, since the pop on the next line destroys the front element.
    auto [r, c] = todo.front();
    todo.pop_front();
    for (auto n : hexNeighbours(r, c))
      if (!in(seen, n) && through(n.first, n.second)) {
        seen[static_cast<size_t>(11 * n.first + n.second)] = true;
        todo.push_back(n);
      }
  }
  return seen;
}

}  // namespace levelfiles_fx
using namespace levelfiles_fx;

TEST(ShippedLevels, EveryLevelReadsWithoutError) {
  std::ostringstream out;
  int problems = checkLevels(shippedAssets().string(), out);
  EXPECT_EQ(problems, 0) << out.str();
  // A folder with few levels would have no problems either; this line proves that the check got as
  // far as level 100.
  EXPECT_NE(out.str().find("level 100: pets"), std::string::npos) << out.str();
  // These tests run without the fixture, so they have to clear the static reader state themselves
  // for whatever test comes next.
  LevelRecord::resetForTests();
}

TEST(ShippedLevels, FollowTheCurveAndAreFair) {
  LevelRecord::resetForTests();
  // The call answers with an error or nothing, hence the false. It has to come before the item
  // table is taken, because it loads that table along with setting the root.
  ASSERT_FALSE(LevelRecord::useAssets(shippedAssets().string()));
  const ItemKindTable& items = LevelRecord::itemKinds();
  // Stops at the first number without a file. Levels behind a gap would go unseen here, but the
  // check in the test above counts them as problems.
  for (int n = 1; fs::exists(LevelRecord::levelPath(n)); ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    // loadDataFromLocal is called directly, so the state is cleared by hand; otherwise values of
    // level n - 1 could pass for this one's.
    LevelRecord::resetLevel();
    auto r = LevelRecord::loadDataFromLocal(n);
    ASSERT_TRUE(r.ok()) << r.error->describe();
    // The reader has defaults for LIMIT, COLOR LIMIT, STARS and POWERUPS, but a shipped level must
    // spell out all six header lines.
    EXPECT_TRUE(r.keys.mode && r.keys.size && r.keys.limit && r.keys.colorLimit && r.keys.stars && r.keys.powerups);
    EXPECT_EQ(r.gridLines, 70);
    EXPECT_EQ(LevelRecord::maxCols, 11);
    EXPECT_EQ(LevelRecord::maxRows, 70);
    EXPECT_LE(LevelRecord::colors, 5);
    EXPECT_LT(LevelRecord::star1, LevelRecord::star2);
    EXPECT_LT(LevelRecord::star2, LevelRecord::star3);

    const size_t colours = LevelRecord::colorsDict.size();
    const int pets = LevelRecord::getTotalTargetCount();
    const float moves = LevelRecord::limitAmount();
    if (n <= 10) {
      EXPECT_EQ(colours, 3u);
      EXPECT_GE(pets, 1);
      EXPECT_LE(pets, 3);
      EXPECT_GE(moves, 20);
      EXPECT_LE(moves, 35);
    } else if (n <= 30) {
      EXPECT_EQ(colours, 4u);
    } else if (n <= 60) {
      EXPECT_EQ(colours, 5u);
    } else if (n <= 100) {
      EXPECT_TRUE(colours == 5u || colours == 6u);
      // Every tenth level may be lighter: 70, 80, 90 and 100 need 5 pets, the others from 61 on
      // need 6.
      EXPECT_GE(pets, n % 10 == 0 ? 5 : 6);
      EXPECT_LE(pets, 12);
    }
    // Nothing new before its level; a lamp from its level on, and only where its colour is found
    // (fire red, grow green, water blue, triple violet: a lamp of a missing colour could never fill).
    auto has = [](ItemColor c) {
      // The colour is the dictionary's value and not its key, so it has to be searched for.
      for (const auto& [k, v] : LevelRecord::colorsDict)
        if (v == c) return true;
      return false;
    };
    // Equality works both ways: the lamp must be off before its level or without its colour, and
    // must be on once both conditions hold. Level 3 with red bubbles has no fire lamp; level 7
    // with red bubbles has to have one.
    EXPECT_EQ(LevelRecord::powerups[0] != 0, n >= 5 && has(ItemColor::RED));
    EXPECT_EQ(LevelRecord::powerups[3] != 0, n >= 11 && has(ItemColor::VIOLET));

    std::vector<Cell> top, bottom, petCells;
    for (int c = 0; c < 11; ++c) {
      // The two floods start from opposite ends: the filled cells of the first row, from which
      // bubbles hang, and the empty cells of the last row, where the open space begins. This is
      // also where `through` is met by the start cells.
      if (cell(0, c)) top.push_back({0, c});
      if (!cell(69, c)) bottom.push_back({69, c});
    }
    auto hanging = flood(top, [](int r, int c) { return cell(r, c) != 0; });
    // Only empty cells joined to the bottom count as open space; a hole enclosed by bubbles is
    // left out, so touching one does not make a bubble reachable.
    auto space = flood(bottom, [](int r, int c) { return cell(r, c) == 0; });
    auto unbreakable = [&](int r, int c) {
      const ItemKind* k = items.find(cell(r, c));
      return k && k->color == ItemColor::Unbreakable;
    };
    bool touchesSpace = false;
    for (int r = 0; r < 70; ++r)
      for (int c = 0; c < 11; ++c) {
        int v = cell(r, c);
        if (!v) continue;
        const ItemKind* k = items.find(v);
        ASSERT_NE(k, nullptr);
        if (!in(hanging, {r, c})) ADD_FAILURE() << "bubble at row " << r << ", column " << c << " does not hang";
        if (k->itemType == ItemTypes::Cub) petCells.push_back({r, c});
        if (k->code >= 61 && k->code <= 66) ADD_FAILURE() << "shell over a pet: not counted as a pet";
        // Nothing appears before the level that introduces it.
        if ((n < 15 && k->itemType == ItemTypes::Breakable) || (n < 17 && k->color == ItemColor::Unbreakable) ||
            (n < 26 && k->tag == "light") || (n < 41 && k->tag == "cloud") || (n < 6 && k->itemType == ItemTypes::Extra))
          ADD_FAILURE() << k->name << " before its level, at row " << r << ", column " << c;
        // Rows count from 0 here, so 0 to 29 may be filled.
        if (r >= 30) ADD_FAILURE() << "bubble below row 30";
        // One plain-coloured bubble or pet bordering the open space is enough for the whole level.
        // Shells, extras and unbreakable cells do not count, since the first shot could not match
        // their colour.
        for (auto nb : hexNeighbours(r, c))
          if (in(space, nb) && isPlainColor(k->color) &&
              (k->itemType == ItemTypes::Simple || k->itemType == ItemTypes::Cub))
            touchesSpace = true;
      }
    EXPECT_TRUE(touchesSpace) << "the first shot has nothing coloured to hit";
    // The pets found by walking the grid must agree with the reader's own total, which is the
    // number a player has to free.
    EXPECT_EQ(static_cast<int>(petCells.size()), pets);
    for (auto p : petCells) {
      // A path of breakable cells from the pet to the open space.
      auto reach = flood({p}, [&](int r, int c) { return cell(r, c) != 0 && !unbreakable(r, c); });
      bool free = false;
      // Looks for a reached cell that borders the open space, and stops at the first. The division
      // undoes the flat index: q = 25 is row 2, column 3.
      for (int q = 0; q < LevelRecord::kMapSize && !free; ++q)
        if (reach[static_cast<size_t>(q)])
          for (auto nb : hexNeighbours(q / 11, q % 11)) free |= in(space, nb);
      EXPECT_TRUE(free) << "pet at row " << p.first << ", column " << p.second << " is sealed in";
    }
  }
  LevelRecord::resetForTests();
}
