// "SessionTime": the time of the last quit, kept in the preference store as a string.
//
// The value is the 64-bit packed date form: 100-nanosecond ticks since 0001-01-01 00:00 in the low
// 62 bits and the time-zone kind (no zone 0, Utc 1, Local 2) in the top two bits, printed as a
// signed decimal number. The game stores its local wall-clock time with kind Local, so the value is
// negative (e.g. "-8584982052310000000"). A value that does not parse, or whose ticks lie past
// 9999-12-31, is no date: readers get nothing and the game goes on. Any thread.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pv {

class PrefStore;

enum class DateKind : int { NoZone = 0, Utc = 1, Local = 2 };

struct PackedDate {
  int64_t ticks = 0;  // 100 ns since 0001-01-01 00:00 (of the clock the kind names)
  DateKind kind = DateKind::NoZone;
  bool operator==(const PackedDate&) const = default;
};

inline constexpr int64_t kTicksPerSecond = 10'000'000;
/// Ticks at 1970-01-01 00:00.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
/// Ticks at 9999-12-31 23:59:59.9999999, the last date of the form.
inline constexpr int64_t kMaxDateTicks = 3'155'378'975'999'999'999;
inline constexpr const char* kSessionTimeKey = "SessionTime";

/// The packed form; nullopt for ticks outside 0..kMaxDateTicks.
std::optional<int64_t> packDate(PackedDate d);
/// Back from the packed form (a kind of 3 reads as Local); nullopt when the ticks are out of range.
std::optional<PackedDate> unpackDate(int64_t packed);
/// The decimal text of the packed form; "" for a date out of range.
std::string packedDateText(PackedDate d);
/// Parses that text strictly (an optional '-', digits, nothing else).
std::optional<PackedDate> parsePackedDate(std::string_view text);

/// Local wall-clock ticks of a Unix time, through the process's time zone.
int64_t localTicksFromUnix(double unixSeconds);
/// "YYYY-MM-DD HH:MM:SS" of the date's own clock.
std::string formatDate(PackedDate d);

/// Stores the local time of `unixNow` in "SessionTime" and saves the store (the quit hook).
void storeSessionTime(PrefStore& prefs, double unixNow);
/// The stored time as text: nullopt when the key is absent or empty; "" and a log warning when it
/// holds no date.
std::optional<std::string> previousSessionTime(const PrefStore& prefs);
/// The scene-start chore: logs "Previous Session Time : " followed by the stored date, when there
/// is one.
void logPreviousSessionTime(const PrefStore& prefs);

}  // namespace pv
