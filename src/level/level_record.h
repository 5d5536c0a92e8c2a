// `LevelRecord`: the process-wide description of the level being played, filled from its level file.
//
// One record for the whole run (static members), created at start-up and not reset between levels
// or scenes: every field keeps its value until a later reading overwrites it. The one exception is
// the level scene's reading of the level to play, which first puts the moves, star scores, powerups
// and colour count back to their start-up values (see `loadLevel(prefs, callback)`). The grid builder reads
// `map`, `maxRows` and `maxCols`; the level controller the moves and star thresholds; the state
// machine and the target labels the target. Main thread only.
//
// Level N is the text resource "Levels/" + N, stored as <assets root>/Levels/N.txt. Each reading
// returns a `ReadResult`; a fault (missing file, malformed number, too few fields, cell code not in
// the item table, cell beyond the map, a level that is not a rescue-pets level) stops the reading at
// that point, is written to the log and is kept in `lastError` for the level scene to show. Values
// stored before the fault stay stored. No input can make a reading write outside `map`.
//
// Set up once at start-up: `useAssets(root)` (or `setAssetsRoot` + `setItemKinds`). The level
// controller connects itself later through `setStarsSource` and `setCurrentLevelSink`.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "level/item_kind.h"
#include "level/level_error.h"
#include "level/target_manager.h"

namespace pv {

class PrefStore;

class LevelRecord {
 public:
  static constexpr int kColumns = 11;  // the grid builder's fixed stride
  static constexpr int kRows = 70;
  static constexpr int kMapSize = kColumns * kRows;
  /// Level files are far smaller; a larger file is refused rather than read.
  static constexpr size_t kMaxFileBytes = 1 << 20;
  /// The moves a level plays with when its file has no "LIMIT " line (the start-up value).
  static constexpr float kDefaultMoves = 40.f;

  // The level record. Start-up values: map all 0, sizes 0, 40 moves, no colours, no stars, no
  // powerups, empty palette, no target manager.
  inline static std::array<int32_t, kMapSize> map{};  // cell (r, c) is element 11·r + c; row 0 on top
  inline static int maxCols = 0;                      // from "SIZE "
  inline static int maxRows = 0;
  inline static int colors = 0;                       // from "COLOR LIMIT "; only for the fallback palette
  inline static int star1 = 0, star2 = 0, star3 = 0;  // scores for one, two and three stars
  inline static std::array<int, 4> powerups{};        // FIRE, GROW, WATER, TRIPLE; 0 = not offered
  /// The level palette: keys 0..n-1 without gaps, in order of first appearance in the grid.
  inline static std::map<int, ItemColor> colorsDict;
  inline static std::unique_ptr<TargetManager> targetManager;
  /// The level number of the last `loadLevel(prefs, callback)` (also handed to the current-level sink).
  inline static int currentLevel = 0;
  /// The fault of the last reading, or empty when it succeeded. The level scene shows it and goes
  /// back to the map.
  inline static std::optional<LevelError> lastError;

  /// Moves left. The setter stores the value and replaces a negative one by 0.
  static float limitAmount() { return limitAmount_; }
  static void limitAmount(float v);

  // ---- Readings ----

  /// Full reading of a level file's text (grid, keys, palette, pet total). `file` names the source
  /// in errors. Empties the cell map first, so a shorter file leaves no cells of an earlier level.
  static ReadResult processGameDataFromString(std::string_view text, std::string_view file = "level text");
  /// Header reading: empties the palette and applies every "MODE " line; other lines are ignored.
  static ReadResult processDataFromString(std::string_view text, std::string_view file = "level text");
  /// Full reading of "Levels/" + level.
  static ReadResult loadDataFromLocal(int level);
  /// Header reading of "Levels/" + level.
  static ReadResult loadLevel(int level);
  /// Reads the level to play: the preference integer "OpenLevel" (0 means level 1), records it in
  /// `currentLevel` and the current-level sink, reads it in full and, if that succeeded, calls
  /// callback(maxRows, maxCols). On failure the callback is not called; see `lastError`.
  /// The values a file may leave out start from their start-up values first (`useLevelDefaults`),
  /// so a level plays the same whichever level was played before it: without that, a file with no
  /// "LIMIT " line would get the moves the last level left, none at all after a win.
  static ReadResult loadLevel(PrefStore& prefs, const std::function<void(int rows, int cols)>& callback);
  /// Header reading of a level, then its target type. Top when the reading left no target manager,
  /// and when the file could not be read (missing, malformed): only RescuePets means playable.
  static TargetType getTargetOnLevel(int level);

  // ---- Target ----

  /// A new target manager of that type replaces the old one (the count restarts at 0).
  static void setTarget(TargetType type);
  /// The type of the manager; Top when there is none (neither can be played).
  static TargetType getTarget();
  static bool isTargetPets();
  static int getTargetCount();
  static int getTotalTargetCount();
  static void addTargetCount(int n);
  static void setTotalTargetCount(int n);
  /// The win test: every pet rescued and the level controller's star count above 0.
  static bool checkTargetComplete();

  // ---- Set-up and hooks ----

  /// Sets the assets root and loads the item table from <root>/data/items.json. On failure the root
  /// is set, the item table is left as it was, and the error is returned.
  static std::optional<ItemKindsError> useAssets(const std::string& root);
  static void setAssetsRoot(std::string root) { assetsRoot_ = std::move(root); }
  static const std::string& assetsRoot() { return assetsRoot_; }
  /// The item table that gives cell codes their meaning (the settings component's `items`).
  static void setItemKinds(ItemKindTable table) { items_ = std::move(table); }
  static const ItemKindTable& itemKinds() { return items_; }
  /// The level controller's star count, read by `checkTargetComplete`. Without one it is 0.
  static void setStarsSource(std::function<int()> stars) { starsSource_ = std::move(stars); }
  /// Receives the level number that `loadLevel(prefs, callback)` reads (the level controller stores
  /// it as its `currentLevel`).
  static void setCurrentLevelSink(std::function<void(int)> sink) { currentLevelSink_ = std::move(sink); }

  /// "Levels/" + level, the resource name of a level's file.
  static std::string resourceName(int level);
  /// The file of that resource: <assets root>/Levels/<level>.txt.
  static std::string levelPath(int level);

  /// Puts the values a level file may leave out back to their start-up values: 40 moves, star
  /// scores 0/0/0, no powerups offered, no colour count. The target, size, grid and palette stay.
  static void useLevelDefaults();
  /// Puts the level record back to its start-up values; the assets root, item table and hooks stay.
  static void resetLevel();
  /// Puts everything process-wide back to start-up: the record, root, item table and hooks.
  static void resetForTests();

 private:
  static ReadResult loadText(int level, std::string& text);
  static ReadResult finish(ReadResult r);

  inline static float limitAmount_ = kDefaultMoves;
  inline static std::string assetsRoot_;
  inline static ItemKindTable items_;
  inline static std::function<int()> starsSource_;
  inline static std::function<void(int)> currentLevelSink_;
};

}  // namespace pv
