// The SQLite file behind a PrefStore. Knows the table layout, how to load it, how to commit a batch
// of changes in one transaction, and what to do with a file it cannot use.
//
// Owned by the store that opened it; main thread only. All SQL is fixed text with bound parameters:
// keys and values never become part of a statement.
#pragma once
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/pref_store.h"

struct sqlite3;

namespace pv {

using PrefMap = std::map<std::string, PrefStore::Value, std::less<>>;

/// One pending change: a value to write, or nullptr for "delete this key".
struct PrefWrite {
  std::string_view key;
  const PrefStore::Value* value;
};

class PrefDb {
 public:
  /// Opens the file at `path` (creating it when absent) and loads its rows into `out`. A file that is
  /// not a usable preference database (garbage, truncated, foreign schema, a directory, unreadable)
  /// is renamed to "<path>.damaged-<unix time>" together with its -wal/-shm files, logged as a
  /// warning, and replaced by a fresh one. Returns nullptr (after logging an error) only when no
  /// usable file could be had at all; `out` is then empty.
  static std::unique_ptr<PrefDb> open(const std::string& path, const PrefStoreOptions& opts,
                                      PrefMap& out);
  ~PrefDb();
  PrefDb(const PrefDb&) = delete;
  PrefDb& operator=(const PrefDb&) = delete;

  /// Applies a delete-all (when `clearAll`), then `writes` in order, as one durable transaction.
  /// On failure nothing is applied, the error is logged and false is returned.
  bool commit(bool clearAll, std::span<const PrefWrite> writes);

 private:
  struct Statements;
  PrefDb(sqlite3* db, std::unique_ptr<Statements> st, const PrefStoreOptions& opts);
  void maybeCheckpoint();

  sqlite3* db_;
  std::unique_ptr<Statements> st_;
  PrefStoreOptions opts_;
  int savesSinceCheckpoint_ = 0;
};

}  // namespace pv
