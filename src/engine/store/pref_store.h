// The preference store: a persistent map from case-sensitive keys to 32-bit ints, 32-bit floats or
// strings, kept in one SQLite file in the data folder.
//
// Writes go to memory at once and reach the disk only at `save()`, which commits every write made so
// far in one transaction (it survives kill -9 and power loss). Reads of an absent key, or of a key
// holding another kind of value, give the caller's default (0, 0.0f, "" unless given).
// Single-threaded: call from the main thread only. The store owns its database handle.
//
// On disk: one table `prefs(key TEXT PRIMARY KEY, kind TEXT, value ANY) STRICT`, kind "int", "float"
// or "string". A float is kept as its 32-bit IEEE pattern in an integer, so every value (-0, NaN
// payloads, denormals) reads back bit for bit. Rows of an unknown kind or with a value that does not
// fit their kind are skipped on load (and logged); the file itself stays.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pv {

/// Tuning of the file-backed store; the defaults suit the game.
struct PrefStoreOptions {
  /// How long a save waits for another process holding the file (a second copy of the game).
  int busyTimeoutMs = 500;
  /// Every this many successful saves the write-ahead log is folded back and truncated.
  int checkpointEvery = 64;
};

class PrefStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };

  /// Opens (or creates) the store at `path`. Never fails: a damaged or unreadable file is moved aside
  /// (its name gets a ".damaged-<unix time>" suffix), the move is logged, and the store starts empty.
  /// An empty `path` gives a memory-only store (tests, --data-dir of nothing).
  /// If not even a fresh file can be created there, the store keeps its values in memory only, logs
  /// an error, and every `save()` returns false.
  static std::unique_ptr<PrefStore> open(const std::string& path);
  static std::unique_ptr<PrefStore> open(const std::string& path, const PrefStoreOptions& opts);
  virtual ~PrefStore() = default;

  /// Where the values live: Memory (asked for by an empty path), File, or MemoryFallback (the file
  /// could not be opened or created).
  enum class Backing { Memory, File, MemoryFallback };
  virtual Backing backing() const = 0;

  virtual int32_t getInt(std::string_view key, int32_t def = 0) const = 0;
  virtual float getFloat(std::string_view key, float def = 0.f) const = 0;
  virtual std::string getString(std::string_view key, std::string_view def = {}) const = 0;
  virtual void setInt(std::string_view key, int32_t v) = 0;
  virtual void setFloat(std::string_view key, float v) = 0;
  virtual void setString(std::string_view key, std::string_view v) = 0;
  virtual bool has(std::string_view key) const = 0;
  virtual void deleteKey(std::string_view key) = 0;
  virtual void deleteAll() = 0;
  /// Commits every write since the last save. Returns false (and logs) when the disk refused it; the
  /// writes then stay pending in memory and the next save tries again. Closing the store without a
  /// save drops the pending writes, as a crash would. A memory-only store saves trivially (true).
  virtual bool save() = 0;
  /// True while writes are waiting for a save.
  virtual bool hasPending() const = 0;
  /// Every key with its value, sorted by key (for dumps and tests).
  virtual std::vector<Entry> entries() const = 0;
  /// Called after every successful save (the trace records it). One observer; nullptr removes it.
  /// The observer must not call save() itself.
  virtual void setSaveObserver(std::function<void()> obs) = 0;
};

}  // namespace pv
