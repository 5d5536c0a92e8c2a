/*
 * Sends log messages to a coloured stderr logger and to an optional sink. The two filter
 * separately: the console by g_console, the sink by a fixed minimum of Info.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace pv::log {
namespace {
Sink g_sink;
// Background work (clip rendering) may log too; one message at a time reaches the sink.
std::mutex g_sinkMutex;
Level g_console = Level::Info;
std::shared_ptr<spdlog::logger> console() {
  // A function-local static builds the logger once, on first use; spdlog refuses a second logger
  // of the same name.
  static auto l = [] {
    auto lg = spdlog::stderr_color_mt("popvale");
    lg->set_pattern("%^[%l]%$ %v");
    // Lets everything through, so g_console alone decides what is shown.
    lg->set_level(spdlog::level::debug);
    return lg;
  }();
  return l;
}
}  // namespace

const char* levelName(Level l) {
  switch (l) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warn: return "warn";
    case Level::Error: return "error";
  }
  return "info";
}

void setSink(Sink sink) {
  std::lock_guard<std::mutex> lock(g_sinkMutex);
  g_sink = std::move(sink);
}
void setConsoleLevel(Level l) { g_console = l; }

void write(Level l, std::string_view msg) {
  if (l >= g_console) {
    auto lg = console();
    switch (l) {
      // Passing msg as an argument keeps braces in it from being read as format fields.
      case Level::Debug: lg->debug("{}", msg); break;
      case Level::Info: lg->info("{}", msg); break;
      case Level::Warn: lg->warn("{}", msg); break;
      case Level::Error: lg->error("{}", msg); break;
    }
  }
  if (l >= Level::Info) {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    // The sink runs with the mutex held, so it must not call setSink() or log at Info or above.
    if (g_sink) g_sink(l, msg);
  }
}

}  // namespace pv::log
