// The text of `dateOfExit`: the local date and time at which the life timer last stopped counting.
//
// Format "yyyy-MM-dd HH:mm:ss ±hhmm": the device's local date and time (24-hour clock, whole
// seconds) followed by its offset from UTC, e.g. "2024-05-01 14:03:07 +0200". The offset makes the
// text mean one moment even across a summer-time change or a trip to another time zone; a text
// without it (as older stores may hold) is read as local time. Written and read back only through
// these functions. Times are seconds since the Unix epoch (the engine's device clock).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pv {

/// The text of the default (zero) date, which stands for "never set".
inline constexpr std::string_view kZeroExitDate = "0001-01-01 00:00:00";

/// Local date and time of `epochSeconds` (fractions dropped). Gives kZeroExitDate when the date has
/// no local representation (far outside the calendar).
std::string formatExitDate(double epochSeconds);

/// Seconds since the epoch of a text written by formatExitDate (with or without the offset), or
/// nullopt when the text is not such a date: wrong length or separators, non-digits, a field out of
/// range (month 13, 30 February, hour 24, an offset beyond ±18 h), or a local date the C library
/// cannot place. Surrounding spaces are ignored. Never throws.
std::optional<int64_t> parseExitDate(std::string_view text);

/// True for the empty text and for the zero date, with or without an offset (after trimming spaces).
bool isUnsetExitDate(std::string_view text);

}  // namespace pv
