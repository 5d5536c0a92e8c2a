// The economy and offer settings carried by the settings component `GameSettings`, and their
// loader from assets/data/settings.json (every value is described in assets/data/settings.md).
//
// The loader never throws and never fails the game: a missing or malformed file gives the built-in
// values below; a single bad value (wrong kind, out of range) keeps its built-in value while the
// others are read; a bad row of the interstitial table is left out. Every such problem is logged
// naming the file and the field, and returned in `problems`.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pv {

/// Kinds of advert an interstitial-table row can show. Stored by name or number: never renumber.
enum class AdType : int { Interstitial = 0 };

/// One row of the interstitial table: on every `callsThreshold`-th entry into the level state
/// `gameEvent` (a level-state number, level/level_state.h; the file may name the state instead) show an
/// advert of `adType`.
/// `calls` counts the entries for the whole run; it starts at 0 and is never saved.
struct AdItem {
  int gameEvent = 0;
  AdType adType = AdType::Interstitial;
  int callsThreshold = 0;  // 0: never shows
  int calls = 0;
};

/// Values of the settings; the initialisers are the built-in values used when the file gives none.
struct EconomySettings {
  int lifeCap = 5;                        // most lives the player can hold (1 or more)
  float totalTimeForRestLifeHours = 0.f;    // restore time of one life, in three parts
  float totalTimeForRestLifeMin = 15.f;
  float totalTimeForRestLifeSec = 0.f;
  int firstGems = 1000;                     // belongings given at the very first launch
  int firstShields = 1;
  int firstStars = 0;
  int failedCost = 500;                     // coins for the out-of-moves offer
  int extraFailedMoves = 5;                 // moves that offer adds
  int costIfRefill = 1000;                  // life-refill price shown on "PriceRefill"
  bool showPopupScores = true;              // floating score labels over destroyed bubbles
  std::vector<AdItem> adsEvents;            // the interstitial table, in order
  std::string websiteUrl;                   // the game's website (http or https); "" for none
};

struct EconomySettingsLoad {
  EconomySettings settings;
  std::vector<std::string> problems;  // one line per problem, each already logged
  bool fileRead = false;              // the file existed and was valid JSON
};

/// Longest restore time accepted for one life (a week); longer values are taken as a typo.
inline constexpr double kMaxLifeRestoreSeconds = 7 * 24 * 3600.0;

EconomySettingsLoad loadEconomySettings(const std::string& path);
/// The same from JSON text; `file` only names the source in messages.
EconomySettingsLoad parseEconomySettings(std::string_view json, std::string_view file);

}  // namespace pv
