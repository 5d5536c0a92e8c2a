// What reaches the disk and when: only saved writes survive a reopen or a kill -9, a save the disk
// refuses keeps its writes pending, and a store with no usable file still runs in memory.
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/store/files.h"
#include "store_fixture.h"

namespace {

using pv::PrefStore;
using Entries = std::vector<std::pair<std::string, PrefStore::Value>>;

// Tests the line between writes held by the store and writes that have reached the file. Losses
// are made real: child processes save, make further changes and kill themselves, then the parent
// opens the same file and compares its entries with what had been saved. Refused saves are
// produced by a competing write lock and by a file-size limit, and must keep both the pending
// state and the values in memory. entriesOf flattens a store into key and value pairs so that a
// whole store can be compared at once.
Entries entriesOf(const PrefStore& s) {
  Entries out;
  for (auto& e : s.entries()) out.emplace_back(e.key, e.value);
  return out;
}

struct DurabilityTest : pvtest::StoreTest {
  // Runs `body` in a child process that then kills itself with SIGKILL, as a crash would. `body`
  // returns false when one of its own saves failed.
  void runAndKill(const std::string& path, const std::function<bool(PrefStore&)>& body,
                  const pv::PrefStoreOptions& o) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Opened inside the child, because an SQLite connection must not be carried across a fork.
      auto store = PrefStore::open(path, o);
      if (store->backing() != PrefStore::Backing::File || !body(*store)) _exit(3);
      // This signal cannot be caught, and no destructor runs after it, so closing the store cannot
      // add anything to the file. The exit below is reached only if raising it fails.
      raise(SIGKILL);
      _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Exit codes 3 and 4 are normal exits, so they fail here and the printed status tells them
    // apart.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  }
};

TEST_F(DurabilityTest, OnlySavedWritesSurviveAReopen) {
  {
    auto s = open();
    s->setInt("Gems", 100);
    s->setString("keep", "yes");
    ASSERT_TRUE(s->save());
    // None of these changes is followed by a save, so closing the store at the end of the block
    // must drop them all, the delete-all included.
    s->setInt("Gems", 5);
    s->setInt("unsaved", 1);
    s->deleteKey("keep");
    s->deleteAll();
  }
  auto s = open();
  EXPECT_EQ(entriesOf(*s), (Entries{{"Gems", 100}, {"keep", std::string("yes")}}));
}

// body runs in the child on a file that already holds Gems = 7, and expected is what the parent
// must find afterwards. Its entries are in byte order of the keys, so "Gems" comes before "count".
struct KillCase {
  const char* name;
  std::function<bool(PrefStore&)> body;
  Entries expected;
  int checkpointEvery = 64;
};

TEST_F(DurabilityTest, KillNineKeepsExactlyTheSavedValues) {
  const KillCase cases[] = {
      {"unsaved writes after a save are lost",
       [](PrefStore& s) {
         s.setInt("Gems", 120);
         s.setString("UserName", "007");
         s.setFloat("Music", 0.25f);
         if (!s.save()) return false;
         s.setInt("Gems", 0);
         s.setInt("Lifes", 5);
         s.deleteKey("UserName");
         return true;
       },
       {{"Gems", 120}, {"Music", 0.25f}, {"UserName", std::string("007")}}},
      {"killed right after a save",
       [](PrefStore& s) {
         s.setInt("a", 1);
         if (!s.save()) return false;
         s.setInt("a", 2);
         s.deleteKey("Gems");
         s.setString("b", "x");
         return s.save();
       },
       {{"a", 2}, {"b", std::string("x")}}},
      {"a saved delete-all, then unsaved writes",
       [](PrefStore& s) {
         s.deleteAll();
         s.setInt("fresh", 9);
         if (!s.save()) return false;
         s.setInt("late", 1);
         return true;
       },
       {{"fresh", 9}}},
      {"many saves across checkpoints",
       [](PrefStore& s) {
         // Run with a checkpoint every 4 saves, so the 25 saves pass several checkpoints and the
         // last one lands after the 24th. The final saved value is 24; the 99 set afterwards is
         // never saved.
         for (int i = 0; i < 25; ++i) {
           s.setInt("count", i);
           if (!s.save()) return false;
         }
         s.setInt("count", 99);
         return true;
       },
       {{"Gems", 7}, {"count", 24}},
       4},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a file that already holds a value from an earlier session.
    pvtest::TempDir d;
    const std::string path = d.file("prefs.db");
    {
      // The block closes this session before the child is forked, so the child starts from a
      // finished file.
      auto s = PrefStore::open(path);
      s->setInt("Gems", 7);
      ASSERT_TRUE(s->save());
    }
    pv::PrefStoreOptions o;
    o.checkpointEvery = c.checkpointEvery;
    runAndKill(path, c.body, o);
    // runAndKill's assertions return only from runAndKill, so the loop checks for them before
    // reading the file.
    if (HasFatalFailure()) return;
    auto s = PrefStore::open(path);
    ASSERT_EQ(s->backing(), PrefStore::Backing::File);
    EXPECT_EQ(entriesOf(*s), c.expected);
  }
}

TEST_F(DurabilityTest, ABusyFileRefusesTheSaveAndTheWritesStayPending) {
  pv::PrefStoreOptions o;
  // No waiting: a locked file refuses the save at once instead of stalling the test.
  o.busyTimeoutMs = 0;
  auto s = open(o);
  int saves = 0;
  s->setSaveObserver([&] { ++saves; });
  s->setInt("Gems", 50);

  // A second copy of the game holding the write lock.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dbPath.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock straight away, without having to change anything.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    pvtest::LogCatcher logs;
    EXPECT_FALSE(s->save());
    EXPECT_TRUE(logs.any("error"));
  }
  // The observer hears only of successful saves, while reads go on returning the pending value.
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(s->hasPending());
  EXPECT_EQ(s->getInt("Gems"), 50);
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  s->setInt("Lifes", 3);
  // One save now writes both the refused change and the new one, and counts as a single save.
  EXPECT_TRUE(s->save());
  EXPECT_EQ(saves, 1);
  s.reset();
  EXPECT_EQ(entriesOf(*open()), (Entries{{"Gems", 50}, {"Lifes", 3}}));
}

TEST_F(DurabilityTest, AFullDiskRefusesTheSaveAndALaterSaveCatchesUp) {
  const std::string big(2 << 20, 'v');
  // Run in a child because the lowered limit applies to the whole process. Each exit code marks
  // one step, so the parent can report which one failed.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The file-size limit stands in for a full disk: writes past it fail with EFBIG.
    signal(SIGXFSZ, SIG_IGN);
    auto st = open();
    st->setInt("Gems", 1);
    if (!st->save()) _exit(3);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered, so it can be raised again afterwards. It becomes 262,144
    // bytes, against a value of 2,097,152 bytes that cannot fit.
    rlimit low = old;
    low.rlim_cur = 256 << 10;
    if (setrlimit(RLIMIT_FSIZE, &low) != 0) _exit(4);
    st->setString("big", big);
    st->setInt("Gems", 2);
    if (st->save()) _exit(5);
    // After the refusal the store must still answer with the new values and know that they are
    // unsaved.
    if (!st->hasPending() || st->getString("big") != big || st->getInt("Gems") != 2) _exit(6);
    if (setrlimit(RLIMIT_FSIZE, &old) != 0) _exit(7);
    if (!st->save()) _exit(8);
    // Killing the child rather than closing the store means the parent sees only what the second
    // save itself put on disk.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child failed at step " << WEXITSTATUS(status);
  auto s = open();
  EXPECT_EQ(s->getInt("Gems"), 2);
  EXPECT_EQ(s->getString("big"), big);
}

TEST_F(DurabilityTest, NoUsableFileMeansAMemoryOnlyStoreThatStillWorks) {
  // Two ways to have no usable file: the parent folder does not exist, or the parent is an
  // ordinary file.
  for (std::string path : {dir.file("missing/folder/prefs.db"), dir.file("plain-file/prefs.db")}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(pv::writeFileAtomic(dir.file("plain-file"), "not a folder"));
    pvtest::LogCatcher logs;
    auto s = PrefStore::open(path);
    EXPECT_EQ(s->backing(), PrefStore::Backing::MemoryFallback);
    EXPECT_TRUE(logs.any("error"));
    s->setString("UserName", "Ann");
    EXPECT_EQ(s->getString("UserName"), "Ann");
    // save() reports failure here, so callers can tell that the values will not outlast the
    // process.
    EXPECT_FALSE(s->save());
    EXPECT_TRUE(s->hasPending());
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST_F(DurabilityTest, CheckpointsTruncateTheLog) {
  pv::PrefStoreOptions o;
  o.checkpointEvery = 3;
  auto s = open(o);
  const std::string wal = dbPath + "-wal";
  // Two saves stay below the limit of 3, so their 10,000-byte values must still be in the log
  // afterwards.
  for (int i = 0; i < 2; ++i) {
    s->setString("k" + std::to_string(i), std::string(10000, 'x'));
    ASSERT_TRUE(s->save());
  }
  EXPECT_GT(std::filesystem::file_size(wal), 0u);
  s->setInt("third", 3);
  ASSERT_TRUE(s->save());
  // The third save triggers the checkpoint, which empties the log but leaves the file in place
  // while the store is open; file_size would throw if it were gone.
  EXPECT_EQ(std::filesystem::file_size(wal), 0u);
  s.reset();
  // With the log emptied, this value can come only from the main file.
  EXPECT_EQ(open()->getInt("third"), 3);
}

}  // namespace
