// Preference-store keys of the player's belongings and level progress, in one place so that every
// reader and writer spells them the same way. The store is case-sensitive and old stores hold these
// exact spellings ("Lifes", "Lauched"), so they never change.
#pragma once
#include <string>

namespace pv::prefkeys {

// Belongings (ints unless noted). Absent keys read as 0 / 0.0 / "".
inline constexpr const char* kLives = "Lifes";
inline constexpr const char* kGems = "Gems";
inline constexpr const char* kShields = "Shields";
inline constexpr const char* kStars = "Stars";
inline constexpr const char* kRestLifeTimer = "RestLifeTimer";  // float, seconds to the next life
inline constexpr const char* kDateOfExit = "DateOfExit";        // string, see exit_date.h
inline constexpr const char* kLaunched = "Lauched";              // 1 once the first-launch values exist
// Settings switches written once at first launch.
inline constexpr const char* kMusic = "Music";  // float volume
inline constexpr const char* kSound = "Sound";  // int, 1 on / 0 off
inline constexpr const char* kNoSound = "noSound";
// Level flow.
inline constexpr const char* kOpenLevel = "OpenLevel";
inline constexpr const char* kWon = "Won";
/// int: the star count (1..3) of a won level whose reward (stars and coins) is not yet paid; absent
/// when nothing is owed (see economy/level_reward.h).
inline constexpr const char* kLevelRewardOwed = "LevelRewardOwed";

/// "Level.{0:000}.StarsCount": the best stars of a level, the number padded to three digits
/// ("Level.007.StarsCount", "Level.123.StarsCount", "Level.1234.StarsCount").
std::string starsCountKey(int level);
/// "Score" + the level number in decimal: the best score of a level.
std::string scoreKey(int level);

}  // namespace pv::prefkeys
