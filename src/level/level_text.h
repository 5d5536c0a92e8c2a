// Text helpers of the level file format: line splitting, trimming and decimal integers.
// Pure functions on views; the views returned point into the caller's text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pv::leveltext {

struct Line {
  int number;             // 1-based line number in the file
  std::string_view text;  // without the line feed; a carriage return at its end is kept
};

/// True for the ASCII white space characters (space, tab, CR, LF, VT, FF).
constexpr bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

/// The lines of a file, split at every line feed. Lines that are empty or hold only white space are
/// dropped, so a blank line of a CR LF file reads like a blank line of an LF file.
std::vector<Line> splitLines(std::string_view text);

std::string_view trim(std::string_view s);

/// The line with every occurrence of `word` removed.
std::string removeAll(std::string_view line, std::string_view word);

/// Pieces of `s` between separators; empty pieces, and (with `dropWhite`) pieces of white space only,
/// are dropped.
std::vector<std::string_view> splitFields(std::string_view s, char sep, bool dropWhite);

enum class IntStatus { Ok, NotInteger, OutOfRange };
/// A decimal integer: surrounding white space, an optional sign, then one or more digits. The value
/// must fit a signed 32-bit integer.
IntStatus parseInt(std::string_view s, int32_t& out);

/// A short printable form of a piece of a file for error messages (control characters escaped,
/// long pieces cut).
std::string quote(std::string_view s);

}  // namespace pv::leveltext
