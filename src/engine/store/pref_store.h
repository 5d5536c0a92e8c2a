// The preference store: a persistent map from case-sensitive keys to 32-bit ints, 32-bit floats or
// strings, kept in one SQLite file in the data folder.
//
// Writes go to memory at once and reach the disk only at `save()`, which commits every write made so
// far in one transaction (it survives kill -9 and power loss). Reads of an absent key, or of a key
// holding another kind of value, give the caller's default (0, 0.0f, "" unless given).
// Single-threaded: call from the main thread only. The store owns its database handle.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pv {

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
  static std::unique_ptr<PrefStore> open(const std::string& path);
  virtual ~PrefStore() = default;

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
  /// writes then stay pending in memory and the next save tries again.
  virtual bool save() = 0;
  /// Every key with its value, sorted by key (for dumps and tests).
  virtual std::vector<Entry> entries() const = 0;
  /// Called after every successful save (the trace records it). One observer; nullptr removes it.
  virtual void setSaveObserver(std::function<void()> obs) = 0;
};

}  // namespace pv
