// A preference file the store cannot use is moved aside (with its log files), reported, and replaced
// by a fresh one that works; a usable file with a few bad rows is kept and only those rows skipped.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/store/files.h"
#include "store_fixture.h"

namespace fs = std::filesystem;
using pv::PrefStore;

namespace {

// Damages store files in many ways and checks what opening them does. Helper functions build a
// healthy store, a leftover log or a broken index, and the table of cases combines them. For each
// case the test records the bytes, opens the store, compares the copy moved aside with what was
// recorded, and reopens to see that the replacement lasts. The later tests cover repeated damage,
// single bad rows and an empty file. execSql works on the file directly through SQLite, so that it
// can write what the store itself would not.
void execSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// The seed is fixed, so each run damages files with the same bytes, and a shorter result is a
// prefix of a longer one. Unsigned arithmetic wraps, and the top byte of each state is used.
std::string garbage(size_t n) {
  std::string s(n, '\0');
  uint32_t x = 12345;
  for (char& c : s) c = char((x = x * 1103515245u + 12345u) >> 24);
  return s;
}

// A real store file with enough rows to span many pages.
void writeRealStore(const std::string& path) {
  auto s = PrefStore::open(path);
  // About 150,000 bytes of values in all, so cutting the file in half removes real pages.
  for (int i = 0; i < 300; ++i) s->setString("key" + std::to_string(i), std::string(500, char('a' + i % 26)));
  ASSERT_TRUE(s->save());
}

// A session that saved and was then killed: its latest values live only in the log.
void leaveALog(const std::string& path) {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    pv::PrefStoreOptions o;
    // With 0 the save is not followed by a checkpoint, so the value stays in the log, as the size
    // check at the end confirms.
    o.checkpointEvery = 0;
    auto s = PrefStore::open(path, o);
    s->setString("latest", std::string(3000, 'l'));
    if (!s->save()) _exit(3);
    // SIGKILL leaves no chance to close the database; an orderly last close would have SQLite fold
    // the log into the main file and delete it.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // A child that exited with code 3 because its save failed was not ended by a signal, so it is
  // caught here.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
}

// Empties the key index of a closed store file while its table keeps the rows: lookups by key then
// miss rows that a scan still finds, so a delete would not stick.
void emptyTheKeyIndex(const std::string& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  // Reads in one row the page where the key's automatic index is rooted and the size of a page,
  // which together locate the bytes to overwrite.
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "SELECT (SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'),"
                               " (SELECT page_size FROM pragma_page_size)",
                               -1, &st, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  const long root = sqlite3_column_int(st, 0), pageSize = sqlite3_column_int(st, 1);
  sqlite3_finalize(st);
  // Closed before the raw write, so SQLite is not holding the file while its bytes change.
  sqlite3_close(db);
  // Page 1 holds the database header and the schema, so an index root lies beyond it. A missing
  // index would read as 0 and stop here too.
  ASSERT_GT(root, 1);
  std::string page(size_t(pageSize), '\0');
  page[0] = 0x0a;  // an index leaf with no cells; its content area starts at the page end
  // The offset is stored high byte first: a page size of 4096 gives 0x10 and 0x00. The cell count
  // in bytes 3 and 4 stays zero.
  page[5] = char((pageSize >> 8) & 0xff);
  page[6] = char(pageSize & 0xff);
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(f, nullptr);
  // Pages are numbered from 1, so root page 3 with 4096-byte pages starts at byte 8192.
  std::fseek(f, (root - 1) * pageSize, SEEK_SET);
  std::fwrite(page.data(), 1, page.size(), f);
  std::fclose(f);
}

void truncateTo(const std::string& path, uintmax_t size) {
  // resize_file would pad a shorter file with zeros, so the helper insists that it really is
  // cutting something off.
  ASSERT_GT(fs::file_size(path), size);
  fs::resize_file(path, size);
}

// One way to damage a store. make receives the path where the store will be opened and leaves the
// damage there; isFolder and hasLog select which checks apply to the copy moved aside.
struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  bool isFolder = false;
  bool hasLog = false;
};

struct DamageTest : pvtest::StoreTest {};

TEST_F(DamageTest, AnUnusableFileIsMovedAsideAndTheStoreStartsFresh) {
  const DamageCase cases[] = {
      {"garbage bytes with a garbage log beside them",
       [](const std::string& p) {
         ASSERT_TRUE(pv::writeFileAtomic(p, garbage(5000)));
         ASSERT_TRUE(pv::writeFileAtomic(p + "-wal", garbage(700)));
       },
       false, true},
      {"a database cut in half whose newest values are in its log",
       [](const std::string& p) {
         // The order matters: the first store is closed whole, the killed session then adds its
         // log, and only after that is the main file cut. Opening the store again after the cut
         // would disturb the state being tested.
         writeRealStore(p);
         leaveALog(p);
         truncateTo(p, fs::file_size(p) / 2);
       },
       false, true},
      {"a header cut short", [](const std::string& p) { writeRealStore(p); truncateTo(p, 50); }},
      {"a database cut in half",
       [](const std::string& p) {
         writeRealStore(p);
         truncateTo(p, fs::file_size(p) / 2);
       }},
      {"an index that disagrees with its table",
       [](const std::string& p) {
         writeRealStore(p);
         emptyTheKeyIndex(p);
       }},
      {"a folder in its place",
       [](const std::string& p) {
         fs::create_directory(p);
         ASSERT_TRUE(pv::writeFileAtomic(p + "/inside", "x"));
       },
       true},
      {"another table layout under the name", [](const std::string& p) { execSql(p, "CREATE TABLE prefs(a, b)"); }},
      {"a view under the name", [](const std::string& p) { execSql(p, "CREATE VIEW prefs AS SELECT 1 AS key"); }},
      {"our table with a foreign index that would refuse writes",
       [](const std::string& p) {
         {
           // The inner block closes the store before the index is added from outside. With a
           // single row the unique index can be built, but it would refuse a second entry of the
           // same kind.
           auto s = PrefStore::open(p);
           s->setInt("Gems", 1);
           ASSERT_TRUE(s->save());
         }
         execSql(p, "CREATE UNIQUE INDEX one_per_kind ON prefs(kind)");
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    pvtest::TempDir d;
    const std::string path = d.file("prefs.db");
    c.make(path);
    // A fatal assertion inside make returns only from the function it is in, so the test has to
    // stop itself.
    if (HasFatalFailure()) return;
    // Recorded before the store is opened, since opening is what moves the files. For the folder
    // case this is nullopt and is not compared.
    std::optional<std::string> before = pv::readFile(path);
    std::optional<std::string> logBefore = pv::readFile(path + "-wal");
    {
      pvtest::LogCatcher logs;
      auto s = PrefStore::open(path);
      ASSERT_EQ(s->backing(), PrefStore::Backing::File);
      EXPECT_TRUE(logs.any("warn")) << "the move is reported";
      EXPECT_TRUE(s->entries().empty());
      s->setString("UserName", "007");
      // Saving and closing here lets the reopen below show that the fresh file keeps data, not
      // merely that it opens.
      EXPECT_TRUE(s->save());
    }
    std::vector<std::string> moved = d.namesStartingWith("prefs.db.damaged-");
    ASSERT_FALSE(moved.empty());
    // The bare name is a prefix of the names of its log files, so in name order it comes first.
    const std::string aside = d.file(moved.front());
    if (c.isFolder) {
      EXPECT_TRUE(fs::is_directory(aside));
      EXPECT_EQ(pv::readFile(aside + "/inside"), "x");
    } else {
      EXPECT_EQ(pv::readFile(aside), before) << "the damaged bytes are kept as they were";
    }
    if (c.hasLog) {
      EXPECT_EQ(pv::readFile(aside + "-wal"), logBefore) << "its log went with it, untouched";
      EXPECT_NE(pv::readFile(path + "-wal"), logBefore) << "the old log must not sit beside the fresh file";
    }

    pvtest::LogCatcher logs;
    auto again = PrefStore::open(path);
    EXPECT_FALSE(logs.any("warn")) << "the fresh file is healthy";
    EXPECT_EQ(again->getString("UserName"), "007");
  }
}

TEST_F(DamageTest, ASecondDamageInTheSameSecondKeepsBothCopies) {
  ASSERT_TRUE(pv::writeFileAtomic(dbPath, garbage(1000)));
  open();
  // The first open left a fresh store at this path; overwriting it with garbage of another length
  // forces a second move, and the length tells the two copies apart.
  ASSERT_TRUE(pv::writeFileAtomic(dbPath, garbage(2000)));
  open();
  std::vector<std::string> moved = dir.namesStartingWith("prefs.db.damaged-");
  ASSERT_GE(moved.size(), 2u);
  std::set<uintmax_t> sizes;
  // Log files share the prefix, so they are left out and only the main copies are measured.
  for (auto& m : moved)
    if (m.find("-wal") == std::string::npos && m.find("-shm") == std::string::npos) sizes.insert(fs::file_size(dir.file(m)));
  EXPECT_TRUE(sizes.count(1000) && sizes.count(2000));
}

TEST_F(DamageTest, BadRowsAreSkippedAndTheFileIsKept) {
  {
    auto s = open();
    s->setInt("good", 5);
    ASSERT_TRUE(s->save());
  }
  // Each row breaks one rule: text or a real number where an integer is needed, an unknown kind,
  // 2^40 in an int, a negative number for a float, and a blob as a string. The table accepts them
  // all, so it is the store that must refuse them on reading.
  execSql(dbPath,
          "INSERT INTO prefs VALUES('text as int', 'int', '12'), ('real as float', 'float', 1.5),"
          "('martian', 'martian', 1), ('too big', 'int', 1099511627776), ('negative bits', 'float', -1),"
          "('blob string', 'string', X'00ff')");
  pvtest::LogCatcher logs;
  auto s = open();
  ASSERT_EQ(s->backing(), PrefStore::Backing::File);
  EXPECT_TRUE(logs.any("warn"));
  EXPECT_TRUE(dir.namesStartingWith("prefs.db.damaged-").empty());
  ASSERT_EQ(s->entries().size(), 1u);
  EXPECT_EQ(s->getInt("good"), 5);
  EXPECT_FALSE(s->has("text as int"));

  // Writing or deleting such a key replaces the bad row.
  s->setFloat("real as float", 2.5f);
  // The store does not list this key, yet deleting it must still remove the row from the file.
  s->deleteKey("martian");
  ASSERT_TRUE(s->save());
  s.reset();
  s = open();
  EXPECT_EQ(s->getFloat("real as float"), 2.5f);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  // Counted with plain SQL because the store hides bad rows. One row is right: "martian" is gone
  // and "real as float" has been replaced, not duplicated.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key IN ('martian', 'real as float')", -1, &st, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 1);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST_F(DamageTest, AnEmptyFileIsAnEmptyStoreNotDamage) {
  // SQLite treats a zero-length file as a new, empty database, so there is nothing to move aside.
  ASSERT_TRUE(pv::writeFileAtomic(dbPath, ""));
  pvtest::LogCatcher logs;
  auto s = open();
  EXPECT_EQ(s->backing(), PrefStore::Backing::File);
  EXPECT_FALSE(logs.any("warn"));
  EXPECT_TRUE(dir.namesStartingWith("prefs.db.damaged-").empty());
}

}  // namespace
