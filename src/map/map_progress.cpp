#include "map/map_progress.h"

#include <algorithm>
#include <filesystem>

#include "economy/economy_keys.h"
#include "engine/store/pref_store.h"

namespace pv {

int storedLevelStars(const PrefStore& prefs, int level) {
  return std::clamp(int(prefs.getInt(prefkeys::starsCountKey(level))), 0, 3);
}

bool isLevelLocked(const PrefStore& prefs, int level) { return level > 1 && storedLevelStars(prefs, level - 1) == 0; }

int shippedLevelCount(const std::string& assetsRoot) {
  namespace fs = std::filesystem;
  if (assetsRoot.empty()) return 0;
  const fs::path dir = fs::path(assetsRoot) / "Levels";
  std::error_code ec;
  int n = 0;
  // A gap ends the list: the map's levels are played in order, so a level past a missing one could
  // never be reached.
  while (n < kMaxShippedLevels && fs::is_regular_file(dir / (std::to_string(n + 1) + ".txt"), ec)) ++n;
  return n;
}

}  // namespace pv
