/*
 * Maps level numbers to themes and themes to name words, with the meadow as the fallback on both
 * sides.
 */
#include "art/level_theme.h"

namespace pv::art {

LevelTheme levelTheme(int level) {
  if (level < 1) return LevelTheme::Meadow;
  // Level 45 gives (44 / 20) % 5 = 2, Forest.
  return kAllThemes[((level - 1) / 20) % 5];
}

const char* themeName(LevelTheme t) {
  switch (t) {
    case LevelTheme::Meadow: return "meadow";
    case LevelTheme::Beach: return "beach";
    case LevelTheme::Forest: return "forest";
    case LevelTheme::Snow: return "snow";
    case LevelTheme::NightTown: return "night_town";
  }
  return "meadow";
}

}  // namespace pv::art
