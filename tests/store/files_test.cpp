// Files of the data folder: atomic replacement (old or new content, never a mix or a stray temp
// file), whole-file reads, and where the data folder is.
#include "engine/store/files.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "store_fixture.h"

namespace fs = std::filesystem;

namespace {

// Exercises the file helpers against a real temporary folder that each test gets for itself. The
// write tests share one pattern: put known content at path, attempt a replacement, then check both
// the content and the folder listing, since a leftover temporary file would show only in the
// listing. The remaining tests cover unreadable paths, how the data folder is chosen and created,
// and joining of path parts.
struct FilesTest : ::testing::Test {
  pvtest::TempDir dir;
  // Built from dir, so it must stay declared after it: members are initialised in declaration
  // order.
  std::string path = dir.file("data.txt");
  bool onlyFileIs(const std::string& name) {
    // An empty prefix matches every name, so the comparison fails on any extra file as well as on
    // a missing one.
    std::vector<std::string> all = dir.namesStartingWith("");
    return all == std::vector<std::string>{name};
  }
};

TEST_F(FilesTest, WritesAndReplacesWholeFiles) {
  ASSERT_TRUE(pv::writeFileAtomic(path, "first"));
  EXPECT_EQ(pv::readFile(path), "first");
  // The explicit length keeps the embedded NUL; built from the bare literal, the string would end
  // after "a".
  const std::string binary("a\0b\xff\n", 5);
  ASSERT_TRUE(pv::writeFileAtomic(path, binary));
  EXPECT_EQ(pv::readFile(path), binary);
  // Empty content is a valid file: it reads back as "", not as the nullopt given for a path that
  // cannot be read.
  ASSERT_TRUE(pv::writeFileAtomic(path, ""));
  EXPECT_EQ(pv::readFile(path), "");
  EXPECT_TRUE(onlyFileIs("data.txt")) << "no temporary file is left behind";
}

TEST_F(FilesTest, AReplacementKeepsThePermissionsOfTheOldFile) {
  ASSERT_TRUE(pv::writeFileAtomic(path, "old"));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(pv::writeFileAtomic(path, "new"));
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The mask drops the file-type bits that st_mode also carries, leaving the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldContentAndNoTemporaryFile) {
  ASSERT_TRUE(pv::writeFileAtomic(path, "old"));
  struct Case {
    const char* name;
    std::string target;
  } cases[] = {
      {"folder missing", dir.file("no/such/folder/data.txt")},
      {"a folder at the path", dir.file("sub")},
  };
  // With a folder sitting at the target path, the new content cannot replace it. The checks after
  // the loop look both inside this folder and beside it for leftovers.
  fs::create_directory(dir.file("sub"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pvtest::LogCatcher logs;
    EXPECT_FALSE(pv::writeFileAtomic(c.target, "new"));
    EXPECT_TRUE(logs.any("error"));
  }
  EXPECT_TRUE(fs::is_directory(dir.file("sub")));
  EXPECT_TRUE(fs::is_empty(dir.file("sub")));
  EXPECT_EQ(dir.namesStartingWith(""), (std::vector<std::string>{"data.txt", "sub"}));
  EXPECT_EQ(pv::readFile(path), "old");
}

TEST_F(FilesTest, ADiskThatFillsUpMidWriteKeepsTheOldContent) {
  const std::string old(1000, 'o');
  ASSERT_TRUE(pv::writeFileAtomic(path, old));
  // The limit applies to a whole process, so it is lowered in a child and the test runner keeps
  // its own.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The file-size limit stands in for a full disk: the write stops part way with EFBIG.
    signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, crossing the limit makes the write fail instead of killing the child.
    rlimit low{};
    getrlimit(RLIMIT_FSIZE, &low);
    // 4096 bytes lets the start of the 100000-byte content through, so the failure comes in
    // mid-write.
    low.rlim_cur = 4096;
    if (setrlimit(RLIMIT_FSIZE, &low) != 0) _exit(2);
    // Exit code 0 means the write reported failure, 1 that it claimed success, 2 that the limit
    // could not be set. _exit skips the exit handlers inherited from the test runner.
    _exit(pv::writeFileAtomic(path, std::string(100000, 'n')) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must report failure";
  EXPECT_EQ(pv::readFile(path), old);
  EXPECT_TRUE(onlyFileIs("data.txt"));
}

TEST_F(FilesTest, ReadFileOfNothingUsable) {
  fs::create_directory(dir.file("folder"));
  EXPECT_EQ(pv::readFile(dir.file("absent")), std::nullopt);
  EXPECT_EQ(pv::readFile(dir.file("folder")), std::nullopt);
}

TEST_F(FilesTest, DataFolderFromTheOverrideIsCreated) {
  const std::string want = dir.file("a/b/c");
  // The first pass creates the nested folders; the other two find them there and must still
  // succeed, with trailing slashes removed from the result.
  for (std::string given : {want, want + "/", want + "//"}) {
    SCOPED_TRACE(given);
    EXPECT_EQ(pv::resolveDataDir(given), want);
    EXPECT_TRUE(fs::is_directory(want));
  }
}

TEST_F(FilesTest, DataFolderDefaultsToTheUsersDataHome) {
  const char* oldXdg = getenv("XDG_DATA_HOME");
  // Copied at once, because setenv may invalidate the pointer getenv returned.
  std::string saved = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  std::string got = pv::resolveDataDir("");
  // The variable is put back before any check, so a failure here cannot affect later tests.
  if (oldXdg)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(got, dir.file("Popvale/popvale"));
  EXPECT_TRUE(fs::is_directory(got));
}

TEST(JoinPath, OneSlashBetween) {
  struct Case {
    const char* a;
    const char* b;
    const char* want;
  } cases[] = {
      {"/data", "data.txt", "/data/data.txt"},
      {"/data/", "data.txt", "/data/data.txt"},
      {"/data", "/data.txt", "/data/data.txt"},
      {"/data//", "//x/y", "/data/x/y"},
      {"", "data.txt", "data.txt"},
      {"/data", "", "/data"},
      {"/", "x", "/x"},
      {"rel", "x", "rel/x"},
  };
  // Slashes at the seam collapse to one, so "/data//" with "//x/y" gives "/data/x/y". An empty
  // side adds no slash, and a lone "/" stays the root.
  for (const Case& c : cases) EXPECT_EQ(pv::joinPath(c.a, c.b), c.want) << c.a << " + " << c.b;
}

}  // namespace
