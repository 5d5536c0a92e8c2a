/*
 * Holds the operations on the static level record and brings level files into it. The readings
 * share one path: loadText checks and reads the file, one of the two text readings parses it into
 * the record, and finish puts the outcome in the log and lastError before returning it. The target
 * functions forward to targetManager and have a fallback answer while there is none. Three resets
 * build on each other, from the optional values up to the whole process-wide state.
 */
#include "level/level_record.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"

namespace pv {

void LevelRecord::limitAmount(float v) {
  // NaN would never compare below 0 and would leave a move count no one can spend.
  limitAmount_ = (v < 0.f || std::isnan(v)) ? 0.f : v;
}

void LevelRecord::setTarget(TargetType type) { targetManager = std::make_unique<TargetManager>(type); }

TargetType LevelRecord::getTarget() { return targetManager ? targetManager->getTarget() : TargetType::Top; }

bool LevelRecord::isTargetPets() { return targetManager && targetManager->getTarget() == TargetType::RescuePets; }

int LevelRecord::getTargetCount() { return targetManager ? targetManager->getTargetCount() : 0; }

int LevelRecord::getTotalTargetCount() { return targetManager ? targetManager->getTotalTargetCount() : 0; }

void LevelRecord::addTargetCount(int n) {
  if (targetManager) targetManager->addTargetCount(n);
}

void LevelRecord::setTotalTargetCount(int n) {
  if (targetManager) targetManager->setTotalTargetCount(n);
}

// The stars source is called first, even when there is no target manager; with no source set the
// test fails however many pets are rescued.
bool LevelRecord::checkTargetComplete() {
  int stars = starsSource_ ? starsSource_() : 0;
  return targetManager && targetManager->checkTargetComplete() && stars > 0;
}

std::string LevelRecord::resourceName(int level) { return "Levels/" + std::to_string(level); }

std::string LevelRecord::levelPath(int level) {
  std::filesystem::path p = assetsRoot_.empty() ? std::filesystem::path(".") : std::filesystem::path(assetsRoot_);
  return (p / "Levels" / (std::to_string(level) + ".txt")).string();
}

// A success clears lastError, so an old fault does not outlive the next good reading. The text
// readings already return through here, so the loaders call it only when loadText fails; a second
// call would log the fault twice.
ReadResult LevelRecord::finish(ReadResult r) {
  if (r.error) {
    log::error("{}", r.error->describe());
    lastError = r.error;
  } else {
    lastError.reset();
  }
  return r;
}

ReadResult LevelRecord::loadText(int level, std::string& text) {
  ReadResult r;
  const std::string file = resourceName(level) + ".txt";
  const std::string path = levelPath(level);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    log::error("File not found!");
    r.error = LevelError{file, 0, "File not found! (" + path + ")"};
    return r;
  }
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    r.error = LevelError{file, 0, "cannot read the file (" + ec.message() + ")"};
    return r;
  }
  if (size > kMaxFileBytes) {
    r.error = LevelError{file, 0,
                         "file too large (" + std::to_string(size) + " bytes, at most " +
                             std::to_string(kMaxFileBytes) + ")"};
    return r;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  if (in) ss << in.rdbuf();
  // Only the input stream is tested: copying an empty buffer sets the fail bit on ss, not on in,
  // so a file of zero bytes passes as empty text.
  if (!in || in.bad()) {
    r.error = LevelError{file, 0, "cannot read the file"};
    return r;
  }
  text = ss.str();
  return r;
}

ReadResult LevelRecord::loadDataFromLocal(int level) {
  std::string text;
  ReadResult r = loadText(level, text);
  if (r.error) return finish(std::move(r));
  return processGameDataFromString(text, resourceName(level) + ".txt");
}

ReadResult LevelRecord::loadLevel(int level) {
  std::string text;
  ReadResult r = loadText(level, text);
  if (r.error) return finish(std::move(r));
  return processDataFromString(text, resourceName(level) + ".txt");
}

ReadResult LevelRecord::loadLevel(PrefStore& prefs, const std::function<void(int, int)>& callback) {
  int level = prefs.getInt("OpenLevel", 0);
  if (level == 0) level = 1;
  // Recorded and announced before the reading, so a level whose file fails is still the current
  // one.
  currentLevel = level;
  if (currentLevelSink_) currentLevelSink_(level);
  useLevelDefaults();
  ReadResult r = loadDataFromLocal(level);
  if (r.ok() && callback) callback(maxRows, maxCols);
  return r;
}

// This is a real header reading, not a plain lookup: once the file is loaded, it empties the
// palette, and a well-formed MODE line replaces the target manager.
TargetType LevelRecord::getTargetOnLevel(int level) {
  ReadResult r = loadLevel(level);
  // A file that could not be read must not pass for playable on the strength of the manager an
  // earlier level left behind.
  if (!r.ok() && isTargetPets()) return TargetType::Top;
  return getTarget();
}

std::optional<ItemKindsError> LevelRecord::useAssets(const std::string& root) {
  setAssetsRoot(root);
  auto items = loadItemKinds((std::filesystem::path(root) / "data" / "items.json").string());
  if (items.error) return items.error;
  setItemKinds(std::move(items.table));
  return std::nullopt;
}

void LevelRecord::useLevelDefaults() {
  limitAmount(kDefaultMoves);
  star1 = star2 = star3 = 0;
  powerups.fill(0);
  // If the grid yields no palette, the fallback draws colors - 2 extra colours; 0 gives -2, so
  // none are drawn and only yellow and red remain.
  colors = 0;
}

// Dropping the target manager makes a file without a MODE line fail its full reading instead of
// inheriting the earlier target; the level check calls this before each file for that reason.
void LevelRecord::resetLevel() {
  useLevelDefaults();
  map.fill(0);
  maxCols = maxRows = 0;
  colorsDict.clear();
  targetManager.reset();
  currentLevel = 0;
  lastError.reset();
}

// Both hooks are tested before they are called, so empty is a valid state for them.
void LevelRecord::resetForTests() {
  resetLevel();
  assetsRoot_.clear();
  items_ = {};
  starsSource_ = nullptr;
  currentLevelSink_ = nullptr;
}

}  // namespace pv
