// The player's progress as the map shows it: the best stars of each level, which markers are
// locked, and how many levels the game ships.
//
// Stars come from the preference store ("Level.{0:000}.StarsCount", written when a level is won);
// the map never writes them. A level counts as completed once it has stars, and marker N opens when
// level N − 1 is completed; level 1 is always open. Main thread only (the store is single-threaded).
#pragma once
#include <string>

namespace pv {

class PrefStore;

/// The stored best stars of `level`, limited to 0..3: a damaged store may hold any number, and a
/// marker has three star places.
int storedLevelStars(const PrefStore& prefs, int level);
/// True while the marker of `level` may not be played: level − 1 has no stars. Level 1 (and any
/// number below it) is never locked.
bool isLevelLocked(const PrefStore& prefs, int level);
/// Number of levels shipped under `assetsRoot`: the files Levels/1.txt, Levels/2.txt, … counted
/// from 1 up to the first one missing, at most kMaxShippedLevels. 0 when the folder is missing.
int shippedLevelCount(const std::string& assetsRoot);

constexpr int kMaxShippedLevels = 9999;

}  // namespace pv
