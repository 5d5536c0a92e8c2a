#include "engine/store/pref_db.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <bit>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/log.h"

namespace pv {
namespace {

// The exact text SQLite keeps in its schema for our table; a file whose "prefs" differs in any way
// (other columns, constraints, indexes) is not ours to write into.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value ANY) STRICT";

constexpr std::string_view kKindInt = "int";
constexpr std::string_view kKindFloat = "float";
constexpr std::string_view kKindString = "string";

}  // namespace

// Outside the anonymous namespace: PrefDb::Statements holds these, and a class with external
// linkage must not hold a type that has none.
struct PrefDbStmt {
  sqlite3_stmt* s = nullptr;
  PrefDbStmt() = default;
  PrefDbStmt(const PrefDbStmt&) = delete;
  PrefDbStmt& operator=(const PrefDbStmt&) = delete;
  ~PrefDbStmt() { sqlite3_finalize(s); }
};

namespace {
using Stmt = PrefDbStmt;

bool fileExists(const std::string& path, bool* regular = nullptr) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  if (regular) *regular = S_ISREG(st.st_mode);
  return true;
}

// Codes that say "this file is not a preference database we can use", as opposed to a passing
// condition (busy, out of memory, a full disk) that must not cost the player the file.
bool isDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_CANTOPEN:
      return true;
    default:
      return false;
  }
}

enum class Outcome { Ok, Damaged, Failed };

struct Attempt {
  Outcome outcome = Outcome::Failed;
  sqlite3* db = nullptr;
  std::string why;
};

Attempt failWith(sqlite3* db, int rc, std::string what) {
  Attempt a;
  a.outcome = isDamage(rc) ? Outcome::Damaged : Outcome::Failed;
  a.why = std::move(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite3_close_v2(db);
  return a;
}

Attempt damaged(sqlite3* db, std::string why) {
  sqlite3_close_v2(db);
  return {Outcome::Damaged, nullptr, std::move(why)};
}

int execSimple(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Returns SQLITE_OK and sets `exists` when the schema of "prefs" is exactly ours (or absent);
// SQLITE_SCHEMA when something else lives under that name.
int checkSchema(sqlite3* db, bool& exists) {
  Stmt st;
  int rc = sqlite3_prepare_v2(
      db, "SELECT type, name, sql FROM sqlite_schema WHERE lower(tbl_name) = 'prefs' OR lower(name) = 'prefs'",
      -1, &st.s, nullptr);
  if (rc != SQLITE_OK) return rc;
  exists = false;
  bool foreign = false;
  while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    auto text = [&](int c) {
      const unsigned char* t = sqlite3_column_text(st.s, c);
      return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(st.s, c)))
               : std::string();
    };
    std::string type = text(0), name = text(1), sql = text(2);
    if (type == "table" && name == "prefs" && sql == kCreateTable)
      exists = true;
    else if (!(type == "index" && name == "sqlite_autoindex_prefs_1" &&
               sqlite3_column_type(st.s, 2) == SQLITE_NULL))
      foreign = true;
  }
  if (rc != SQLITE_DONE) return rc;
  return foreign ? SQLITE_SCHEMA : SQLITE_OK;
}

int integrityCheck(sqlite3* db, std::string& verdict) {
  Stmt st;
  int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st.s, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(st.s);
  if (rc != SQLITE_ROW) return rc;
  const unsigned char* t = sqlite3_column_text(st.s, 0);
  verdict = t ? reinterpret_cast<const char*>(t) : "";
  return SQLITE_OK;
}

// Reads every usable row; rows that do not fit their kind are left in the file but not loaded.
int loadRows(sqlite3* db, PrefMap& out, int& skipped) {
  Stmt st;
  int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st.s, nullptr);
  if (rc != SQLITE_OK) return rc;
  skipped = 0;
  while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    if (sqlite3_column_type(st.s, 0) != SQLITE_TEXT || sqlite3_column_type(st.s, 1) != SQLITE_TEXT) {
      ++skipped;
      continue;
    }
    auto textOf = [&](int c) {
      const unsigned char* t = sqlite3_column_text(st.s, c);
      return std::string(t ? reinterpret_cast<const char*>(t) : "", size_t(sqlite3_column_bytes(st.s, c)));
    };
    std::string key = textOf(0);
    std::string kind = textOf(1);
    int vtype = sqlite3_column_type(st.s, 2);
    std::optional<PrefStore::Value> v;
    if (kind == kKindInt && vtype == SQLITE_INTEGER) {
      sqlite3_int64 i = sqlite3_column_int64(st.s, 2);
      if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
        v = int32_t(i);
    } else if (kind == kKindFloat && vtype == SQLITE_INTEGER) {
      sqlite3_int64 bits = sqlite3_column_int64(st.s, 2);
      if (bits >= 0 && bits <= sqlite3_int64(std::numeric_limits<uint32_t>::max()))
        v = std::bit_cast<float>(uint32_t(bits));
    } else if (kind == kKindString && vtype == SQLITE_TEXT) {
      v = textOf(2);
    }
    if (!v) {
      ++skipped;
      continue;
    }
    out.insert_or_assign(std::move(key), std::move(*v));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// One try at opening `path` as a preference database; `out` receives its rows on success (and on a
// read-only file, whose values are still worth having in memory).
Attempt tryOpen(const std::string& path, const PrefStoreOptions& opts, PrefMap& out) {
  bool regular = true;
  bool existed = fileExists(path, &regular);
  if (existed && !regular) return {Outcome::Damaged, nullptr, "not a regular file"};

  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    if (!existed) {
      Attempt a = failWith(db, rc, "cannot create the file");
      a.outcome = Outcome::Failed;
      return a;
    }
    return failWith(db, rc, "cannot open the file");
  }
  sqlite3_extended_result_codes(db, 1);
  // The file is outside input: nothing stored in it may run code of its own when we touch "prefs".
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_busy_timeout(db, opts.busyTimeoutMs);
  // Until the file has passed its checks, closing must not fold the log into it (or delete the log):
  // both go aside untouched if the file turns out to be damaged.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  bool tableExists = false;
  rc = checkSchema(db, tableExists);
  if (rc == SQLITE_SCHEMA) return damaged(db, "\"prefs\" has a layout this game does not write");
  if (rc != SQLITE_OK) return failWith(db, rc, "cannot read the schema");

  std::string verdict;
  rc = integrityCheck(db, verdict);
  if (rc != SQLITE_OK) return failWith(db, rc, "cannot check the file");
  if (verdict != "ok") return damaged(db, "integrity check failed: " + verdict);

  int skipped = 0;
  if (tableExists) {
    rc = loadRows(db, out, skipped);
    if (rc != SQLITE_OK) {
      out.clear();
      return failWith(db, rc, "cannot read the values");
    }
  }
  if (sqlite3_db_readonly(db, "main") == 1) {
    sqlite3_close_v2(db);
    return {Outcome::Failed, nullptr, "the file is read-only"};
  }

  {
    Stmt st;
    rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &st.s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st.s);
    if (rc != SQLITE_ROW) {
      out.clear();
      return failWith(db, rc, "cannot switch to write-ahead logging");
    }
    const unsigned char* mode = sqlite3_column_text(st.s, 0);
    // Some file systems cannot share memory for the log; the rollback journal is just as durable.
    if (!mode || std::string_view(reinterpret_cast<const char*>(mode)) != "wal")
      log::warn("preference file {}: write-ahead logging unavailable, using journal mode {}", path,
                mode ? reinterpret_cast<const char*>(mode) : "?");
  }
  rc = execSimple(db, "PRAGMA synchronous=FULL");
  if (rc == SQLITE_OK && !tableExists) rc = execSimple(db, kCreateTable);
  if (rc != SQLITE_OK) {
    out.clear();
    return failWith(db, rc, "cannot prepare the file");
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (skipped > 0)
    log::warn("preference file {}: skipped {} unreadable row(s)", path, skipped);
  return {Outcome::Ok, db, {}};
}

std::optional<std::string> moveAside(const std::string& path) {
  std::string base = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  // A second damage in the same second must not overwrite the first one's evidence.
  std::string target = base;
  for (int n = 1; fileExists(target) || fileExists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
  if (std::rename(path.c_str(), target.c_str()) != 0) return std::nullopt;
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    std::string from = path + side;
    if (fileExists(from) && std::rename(from.c_str(), (target + side).c_str()) != 0)
      std::remove(from.c_str());  // a stale log must not be replayed into the fresh file
  }
  return target;
}

}  // namespace

struct PrefDb::Statements {
  PrefDbStmt begin, commit, rollback, deleteAll, deleteKey, insert;
};

std::unique_ptr<PrefDb> PrefDb::open(const std::string& path, const PrefStoreOptions& opts, PrefMap& out) {
  out.clear();
  Attempt a = tryOpen(path, opts, out);
  if (a.outcome == Outcome::Damaged) {
    out.clear();
    std::optional<std::string> moved = moveAside(path);
    if (!moved) {
      log::error("preference file {} is unusable ({}) and cannot be moved aside; preferences stay in memory only",
                 path, a.why);
      return nullptr;
    }
    log::warn("preference file {} was unusable ({}); moved to {} and starting fresh", path, a.why, *moved);
    a = tryOpen(path, opts, out);
  }
  if (a.outcome != Outcome::Ok) {
    log::error("preference file {}: {}; preferences stay in memory only", path, a.why);
    return nullptr;
  }

  auto st = std::make_unique<Statements>();
  struct {
    Stmt* stmt;
    const char* sql;
  } all[] = {
      {&st->begin, "BEGIN IMMEDIATE"},
      {&st->commit, "COMMIT"},
      {&st->rollback, "ROLLBACK"},
      {&st->deleteAll, "DELETE FROM prefs"},
      {&st->deleteKey, "DELETE FROM prefs WHERE key = ?1"},
      {&st->insert, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
  };
  for (auto& s : all) {
    int rc = sqlite3_prepare_v3(a.db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, &s.stmt->s, nullptr);
    if (rc != SQLITE_OK) {
      log::error("preference file {}: cannot prepare statements: {}; preferences stay in memory only", path,
                 sqlite3_errmsg(a.db));
      st.reset();
      sqlite3_close_v2(a.db);
      out.clear();
      return nullptr;
    }
  }
  return std::unique_ptr<PrefDb>(new PrefDb(a.db, std::move(st), opts));
}

PrefDb::PrefDb(sqlite3* db, std::unique_ptr<Statements> st, const PrefStoreOptions& opts)
    : db_(db), st_(std::move(st)), opts_(opts) {}

PrefDb::~PrefDb() {
  st_.reset();
  sqlite3_close_v2(db_);
}

namespace {
int run(sqlite3_stmt* s) {
  int rc = sqlite3_step(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int bindText(sqlite3_stmt* s, int i, std::string_view t) {
  // A null pointer would bind NULL, not an empty string.
  return sqlite3_bind_text64(s, i, t.empty() ? "" : t.data(), t.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* s, const PrefStore::Value& v) {
  if (auto* i = std::get_if<int32_t>(&v)) {
    int rc = bindText(s, 2, kKindInt);
    return rc != SQLITE_OK ? rc : sqlite3_bind_int64(s, 3, *i);
  }
  if (auto* f = std::get_if<float>(&v)) {
    int rc = bindText(s, 2, kKindFloat);
    return rc != SQLITE_OK ? rc : sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f));
  }
  int rc = bindText(s, 2, kKindString);
  return rc != SQLITE_OK ? rc : bindText(s, 3, std::get<std::string>(v));
}
}  // namespace

bool PrefDb::commit(bool clearAll, std::span<const PrefWrite> writes) {
  int rc = run(st_->begin.s);
  if (rc == SQLITE_OK && clearAll) rc = run(st_->deleteAll.s);
  for (size_t i = 0; rc == SQLITE_OK && i < writes.size(); ++i) {
    const PrefWrite& w = writes[i];
    rc = bindText(st_->deleteKey.s, 1, w.key);
    if (rc == SQLITE_OK) rc = run(st_->deleteKey.s);
    if (rc == SQLITE_OK && w.value) {
      rc = bindText(st_->insert.s, 1, w.key);
      if (rc == SQLITE_OK) rc = bindValue(st_->insert.s, *w.value);
      if (rc == SQLITE_OK) rc = run(st_->insert.s);
    }
  }
  if (rc == SQLITE_OK) rc = run(st_->commit.s);
  if (rc != SQLITE_OK) {
    std::string msg = sqlite3_errmsg(db_);
    sqlite3_reset(st_->deleteKey.s);
    sqlite3_reset(st_->insert.s);
    if (!sqlite3_get_autocommit(db_)) run(st_->rollback.s);
    log::error("saving preferences failed: {} (the changes stay pending)", msg);
    return false;
  }
  maybeCheckpoint();
  return true;
}

void PrefDb::maybeCheckpoint() {
  if (opts_.checkpointEvery <= 0 || ++savesSinceCheckpoint_ < opts_.checkpointEvery) return;
  savesSinceCheckpoint_ = 0;
  // Keeps the log from growing for ever in a long session; a busy reader only postpones it.
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) log::debug("preference checkpoint postponed: {}", sqlite3_errmsg(db_));
}

}  // namespace pv
