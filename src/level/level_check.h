// The level check behind `popvale --check-levels`: reads every level file the game can reach and
// reports each one.
#pragma once
#include <iosfwd>
#include <string>

namespace pv {

/// Reads <assetsRoot>/Levels/1.txt, 2.txt, ... up to the first missing number through LevelRecord's
/// full reading, with the item table of <assetsRoot>/data/items.json, and prints one line per level:
/// "level N: pets P, colours C, moves M", or "level N: error <file>:<line>: <reason>". A level also
/// fails when it lacks a MODE or SIZE line (no target, no grid of its own) or when SIZE does not give
/// 11 columns and 1 to 70 rows. A level without a LIMIT or STARS line plays with the start-up values
/// (40 moves, star scores 0/0/0): its line ends with "(warning: ...)" naming the values used. Files
/// in Levels/ that no level number reaches (abc.txt, 01.txt, a number after a gap) are reported too.
/// Ends with a summary line ("N levels read, P problems[, W warnings]").
///
/// Returns the number of problems: unreadable levels plus unreached files (0 when all is well);
/// warnings do not count.
/// Replaces LevelRecord's level record (it holds the last level read afterwards); the assets root and
/// item table that were set before are put back. Main thread only.
int checkLevels(const std::string& assetsRoot, std::ostream& out);

}  // namespace pv
