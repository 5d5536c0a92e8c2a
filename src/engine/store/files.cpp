/*
 * Replaces and reads whole files with POSIX calls, and works out the folder and paths they live
 * under. In a write, each step runs only if the previous one succeeded, so the rename sees nothing
 * but flushed, closed data. resolveDataDir creates the data folder, which matters because
 * writeFileAtomic makes no folders and fails in a missing one. joinPath only edits text and never
 * touches the disk.
 */
#include "engine/store/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace pv {
namespace {

std::string folderOf(const std::string& path) {
  // "a.txt" gives ".", "/a.txt" gives "/" and "x/y/a.txt" gives "x/y". The root needs its own case
  // because substr(0, 0) would yield an empty path, which cannot be opened.
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string withoutTrailingSlash(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

bool writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // write may take fewer bytes than asked, so the loop advances by n and tries again with the
    // rest.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= size_t(n);
  }
  return true;
}

// The rename itself lives in the folder's entry list; without this a power cut can bring back the
// old name. Best effort: some file systems refuse fsync on a folder.
void syncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
  // Sits beside the target because rename cannot cross file systems; mkostemp overwrites the X's
  // in place with the real name.
  std::string tmp = path + ".tmp-XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    log::error("cannot write {}: {}", path, std::strerror(errno));
    return false;
  }
  // The replacement keeps the old file's permissions; a new file stays private to the user.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

  const char* failed = nullptr;
  if (!writeAll(fd, bytes))
    failed = "write";
  else if (::fsync(fd) != 0)
    failed = "flush";
  // Saved now because close and unlink may change errno before the log line uses it.
  int err = errno;
  if (::close(fd) != 0 && !failed) {
    failed = "close";
    err = errno;
  }
  if (!failed && ::rename(tmp.c_str(), path.c_str()) != 0) {
    failed = "rename";
    err = errno;
  }
  if (failed) {
    ::unlink(tmp.c_str());
    log::error("cannot write {} ({} failed: {}); the old content is kept", path, failed, std::strerror(err));
    return false;
  }
  syncFolder(folderOf(path));
  return true;
}

std::optional<std::string> readFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  // The size is only a hint; the loop reads until end of file, so a file that grows meanwhile
  // still fits.
  out.reserve(size_t(st.st_size));
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      log::warn("cannot read {}: {}", path, std::strerror(errno));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, size_t(n));
  }
  ::close(fd);
  return out;
}

std::string resolveDataDir(const std::string& overrideDir) {
  std::string dir;
  if (!overrideDir.empty()) {
    dir = withoutTrailingSlash(overrideDir);
  } else if (char* pref = SDL_GetPrefPath("Popvale", "popvale")) {
    dir = withoutTrailingSlash(pref);
    SDL_free(pref);
  } else {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute("popvale-data", ec);
    dir = ec ? std::string("popvale-data") : p.lexically_normal().string();
    log::warn("no user data folder from the platform ({}); using {}", SDL_GetError(), dir);
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir, ec))
    log::error("cannot create the data folder {}: {}", dir, ec ? ec.message() : "not a folder");
  return dir;
}

std::string joinPath(std::string_view a, std::string_view b) {
  while (!b.empty() && b.front() == '/') b.remove_prefix(1);
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  std::string out(a);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  // After the trimming only the root still ends in a slash: "/" and "a" give "/a", while "d//" and
  // "/a" give "d/a".
  if (out.back() != '/') out += '/';
  out += b;
  return out;
}

}  // namespace pv
