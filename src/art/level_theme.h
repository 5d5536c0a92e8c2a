// The five looks of the level scene, changing every 20 levels: meadow (1–20), beach (21–40),
// forest (41–60), snow (61–80) and night town (81–100); level 101 starts over with the meadow.
#pragma once

namespace pv::art {

enum class LevelTheme { Meadow, Beach, Forest, Snow, NightTown };

constexpr LevelTheme kAllThemes[] = {LevelTheme::Meadow, LevelTheme::Beach, LevelTheme::Forest, LevelTheme::Snow,
                                     LevelTheme::NightTown};

/// The theme of a level number (1-based). Levels below 1 get the meadow.
LevelTheme levelTheme(int level);
/// "meadow", "beach", "forest", "snow", "night_town": the suffix of the theme's sprite names.
const char* themeName(LevelTheme t);

}  // namespace pv::art
