// The engine's diagnostic log. Messages also reach the trace (see engine/app/trace.h) through a sink
// that the app installs; code everywhere just calls pv::log::info/warn/error.
#pragma once
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace pv::log {

enum class Level { Debug, Info, Warn, Error };
const char* levelName(Level l);

/// Extra receiver of every message (the trace). One at a time; pass nullptr to remove.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);
/// Messages below this level are not printed to stderr (the sink still gets Info and above).
void setConsoleLevel(Level l);

void write(Level l, std::string_view msg);

template <class... A> void debug(fmt::format_string<A...> f, A&&... a) { write(Level::Debug, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void info(fmt::format_string<A...> f, A&&... a) { write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void warn(fmt::format_string<A...> f, A&&... a) { write(Level::Warn, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void error(fmt::format_string<A...> f, A&&... a) { write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }

}  // namespace pv::log
