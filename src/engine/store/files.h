// Files of the data folder: where it is, and how a file in it is read and replaced safely.
//
// Paths are plain UTF-8 strings with '/' separators. Every call may be made from any thread; none
// keeps state. Failures are logged and reported through the return value, never thrown.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pv {

/// Replaces the file at `path` with `bytes` so that a crash or power loss leaves either the old or
/// the new content, never a mix: the bytes go to a temporary file in the same folder, are flushed
/// to the disk, and the temporary file is renamed over `path`. On failure the temporary file is
/// removed, the old file is untouched, and false is returned (with a log).
bool writeFileAtomic(const std::string& path, std::string_view bytes);

/// The whole content of a regular file, or nullopt when it is absent, not a regular file or cannot
/// be read.
std::optional<std::string> readFile(const std::string& path);

/// The data folder: `overrideDir` when it is not empty (created if missing), otherwise the user's
/// folder for the game ("Popvale/popvale" under the platform's data home), or "./popvale-data" (made
/// absolute) when the platform gives none. Never ends with a slash (except the root "/").
std::string resolveDataDir(const std::string& overrideDir);

/// `a` + "/" + `b` with exactly one slash between them; `b` is always taken as relative to `a`.
/// An empty `a` gives `b` (without leading slashes); an empty `b` gives `a`.
std::string joinPath(std::string_view a, std::string_view b);

}  // namespace pv
