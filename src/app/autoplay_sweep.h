// `popvale --autoplay-all`: the level bot plays every level of the assets headless, one after the
// other, and prints one line per level and a summary per part of the level curve. For calibrating
// the levels (tools/levelgen/calibrate.py reads the lines).
#pragma once
#include <iosfwd>
#include <string>

#include "app/options.h"

namespace popvale {

/// Plays Levels/1.txt, 2.txt, ... up to the first missing number from `assetsDir` (only level
/// `o.level` when it is given), each on a fresh
/// random sequence (the run's seed plus the level number) and a memory-only preference store, and
/// prints for each:
///   level N  won|lost|stopped  moves U/L  score S  at-win W  stars K  pets F/P  frames F  cpu C s
/// then the levels won in 1–10, 11–30, 31–60, 61–100 (and beyond) and the CPU time of the sweep.
/// Returns the exit status: 0 when every level was won, 1 otherwise (also when there is no level).
int runAutoplaySweep(const Options& o, const std::string& assetsDir, std::ostream& out);

}  // namespace popvale
