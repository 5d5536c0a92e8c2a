/*
 * Walks the numbered level files from 1 up to the first absent one, passes each through
 * LevelRecord's full reading and prints one verdict per level. A level is judged from both the
 * returned ReadResult and LevelRecord's static fields, so this has to happen before the next reset
 * overwrites them. A second pass over the folder then reports the files that the numbering did not
 * reach.
 */
#include "level/level_check.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "level/level_record.h"

namespace fs = std::filesystem;

namespace pv {
namespace {

// Restores the reader's set-up when the check ends, so a check run inside a session changes no
// configuration.
struct ConfigGuard {
  // Both copies are taken when the guard is built, so it has to exist before useAssets replaces
  // the settings; the destructor then covers both return paths of checkLevels.
  std::string root = LevelRecord::assetsRoot();
  ItemKindTable items = LevelRecord::itemKinds();
  ~ConfigGuard() {
    LevelRecord::setAssetsRoot(root);
    LevelRecord::setItemKinds(std::move(items));
  }
};

// Level N is found only under its canonical decimal name: "7.txt", never "07.txt".
bool isLevelName(const std::string& stem, int& number) {
  // Nine digits at most keeps std::stoi in range: 999999999 fits a 32-bit int, ten digits may not.
  // Refusing a leading 0 also rules out level 0.
  if (stem.empty() || stem.size() > 9 || stem[0] == '0') return false;
  if (!std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  number = std::stoi(stem);
  return true;
}

// Lines the game needs: without MODE or SIZE a level has no target or no grid of its own.
std::string problemsOf(const ReadResult& r) {
  std::vector<std::string> missing;
  if (!r.keys.mode) missing.push_back("MODE");
  if (!r.keys.size) missing.push_back("SIZE");
  if (!missing.empty()) {
    std::string s = "missing key line";
    if (missing.size() > 1) s += "s";
    for (size_t i = 0; i < missing.size(); ++i) s += (i ? ", " : " ") + missing[i];
    return s;
  }
  // The reading stores a cell at maxCols * row + j, while the grid builder steps by a fixed 11, so
  // another width would shift the rows: with SIZE 9/5 the second row would start at element 9, not
  // 11.
  if (LevelRecord::maxCols != LevelRecord::kColumns || LevelRecord::maxRows < 1 || LevelRecord::maxRows > LevelRecord::kRows)
    return "SIZE " + std::to_string(LevelRecord::maxCols) + "/" + std::to_string(LevelRecord::maxRows) +
           ": the grid needs 11 columns and 1 to 70 rows";
  return {};
}

// Lines the game can do without: the level plays with the start-up value instead.
std::string warningsOf(const ReadResult& r) {
  std::vector<std::string> w;
  if (!r.keys.limit) w.push_back(fmt::format("no LIMIT line, so {:g} moves", LevelRecord::kDefaultMoves));
  if (!r.keys.stars) w.push_back("no STARS line, so star scores 0/0/0: three stars whatever the score");
  std::string s;
  for (size_t i = 0; i < w.size(); ++i) s += (i ? "; " : "") + w[i];
  return s;
}

}  // namespace

int checkLevels(const std::string& assetsRoot, std::ostream& out) {
  ConfigGuard guard;
  int problems = 0, warnings = 0;
  // A failed item table counts as one problem but does not end the check; the levels are then read
  // with the table set before.
  if (auto err = LevelRecord::useAssets(assetsRoot)) {
    out << "items: error " << err->describe() << "\n";
    ++problems;
  }
  const fs::path dir = fs::path(assetsRoot) / "Levels";
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    out << "no level folder: " << dir.string() << "\n";
    return problems + 1;
  }

  int level = 1;
  for (;; ++level) {
    if (!fs::is_regular_file(LevelRecord::levelPath(level), ec)) break;
    // The level scene's own start: the values a file leaves out are the start-up ones.
    LevelRecord::resetLevel();
    ReadResult r = LevelRecord::loadDataFromLocal(level);
    std::string problem;
    // A fault stops the reading partway, so keys not yet seen prove nothing; they are judged only
    // after a complete reading.
    if (r.error) problem = "error " + r.error->describe();
    else if (auto p = problemsOf(r); !p.empty()) problem = "error " + LevelRecord::resourceName(level) + ".txt: " + p;
    if (!problem.empty()) {
      out << "level " << level << ": " << problem << "\n";
      ++problems;
      continue;
    }
    out << "level " << level << ": pets " << LevelRecord::getTotalTargetCount() << ", colours "
        << LevelRecord::colorsDict.size() << ", moves " << LevelRecord::limitAmount();
    if (std::string w = warningsOf(r); !w.empty()) {
      out << " (warning: " << w << ")";
      ++warnings;
    }
    out << "\n";
  }
  // The loop stops on the first absent number: with 1.txt, 2.txt and 4.txt it ends at 3, lastLevel
  // is 2, and 4.txt is reported below as never read.
  const int lastLevel = level - 1;
  if (lastLevel == 0) {
    out << "no level files: Levels/1.txt is missing\n";
    ++problems;
  }

  std::vector<std::string> stray;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    int number = 0;
    bool numbered = it->path().extension() == ".txt" && isLevelName(it->path().stem().string(), number);
    if (numbered && number <= lastLevel) continue;
    stray.push_back(name);
  }
  // The order of directory entries is unspecified; sorting by text keeps the report stable.
  std::sort(stray.begin(), stray.end());
  for (const auto& name : stray) {
    int number = 0;
    fs::path p(name);
    if (p.extension() == ".txt" && isLevelName(p.stem().string(), number))
      out << "Levels/" << name << ": never read: level " << lastLevel + 1 << " is missing\n";
    else
      out << "Levels/" << name << ": not a level file (levels are Levels/N.txt with N = 1, 2, ...)\n";
    ++problems;
  }

  out << lastLevel << " levels read, " << problems << (problems == 1 ? " problem" : " problems");
  if (warnings > 0) out << ", " << warnings << (warnings == 1 ? " warning" : " warnings");
  out << "\n";
  return problems;
}

}  // namespace pv
