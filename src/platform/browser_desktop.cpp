#include "platform/browser_desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace pv {

bool DesktopBrowser::launch(const std::string& url) {
  if (!launch_) {
    log::info("browser: would open {}", url);
    return true;
  }
  // The address passed the check: it starts with http(s):// and so can never be read as an option.
  std::string name = program;
  std::string arg = url;
  char* argv[] = {name.data(), arg.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The handler reads nothing from the game's terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, name.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    log::warn("browser: cannot start {} for {}: {}", name, url, std::strerror(rc));
    return false;
  }
  log::info("browser: opening {}", url);
  auto reap = [pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
  };
  if (waitForExit) {
    int status = reap();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  // Reaped off the main thread: the handler may run for as long as the browser does.
  std::thread(reap).detach();
  return true;
}

}  // namespace pv
