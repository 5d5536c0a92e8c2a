/*
 * Converts between Unix time, 100-nanosecond date ticks and the packed decimal text, and keeps the
 * last quit time in the preference store. Storing goes from localTicksFromUnix through packDate to
 * text; reading goes back through parsePackedDate and unpackDate to formatDate. Both directions
 * check the tick range, and formatDate relies on that check.
 */
#include "platform/session_time.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"

namespace pv {
namespace {
constexpr uint64_t kSessionTicksMask = (uint64_t(1) << 62) - 1;
constexpr int64_t kSessionTicksPerDay = 86'400LL * kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kSessionEpochDays = 719'162;

struct SessionCivil {
  int64_t year;
  unsigned month, day;
};

// Days since 1970-01-01 to a civil date (H. Hinnant's algorithm).
SessionCivil sessionCivilFromDays(int64_t z) {
  // Counts from a 1 March, so the leap day falls at the end of a year. For z = 0 this gives era 4,
  // day 135080 in it, year 369 and day 306, which come out as 1970-01-01.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = int64_t(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so they belong to the next calendar year.
  return {y + (m <= 2), m, d};
}
}  // namespace

std::optional<int64_t> packDate(PackedDate d) {
  // The largest date is below 2^62, so valid ticks never reach the kind bits.
  if (d.ticks < 0 || d.ticks > kMaxDateTicks) return std::nullopt;
  uint64_t bits = uint64_t(d.ticks) | (uint64_t(int(d.kind) & 3) << 62);
  return int64_t(bits);  // two's complement: Local dates print as negative numbers
}

std::optional<PackedDate> unpackDate(int64_t packed) {
  uint64_t bits = uint64_t(packed);
  int64_t ticks = int64_t(bits & kSessionTicksMask);
  // 62 bits can hold more than the last date, so masking alone does not prove the ticks valid.
  if (ticks > kMaxDateTicks) return std::nullopt;
  int kind = int(bits >> 62);
  return PackedDate{ticks, kind == 3 ? DateKind::Local : DateKind(kind)};
}

std::string packedDateText(PackedDate d) {
  auto p = packDate(d);
  return p ? std::to_string(*p) : std::string();
}

std::optional<PackedDate> parsePackedDate(std::string_view text) {
  int64_t v = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (text.empty() || (text.front() != '-' && (text.front() < '0' || text.front() > '9'))) return std::nullopt;
  auto [ptr, ec] = std::from_chars(first, last, v);
  // from_chars stops at the first character that does not fit: "12x" yields 12 with ptr short of
  // last. Overflow is reported in ec.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return unpackDate(v);
}

int64_t localTicksFromUnix(double unixSeconds) {
  if (!std::isfinite(unixSeconds)) unixSeconds = 0;
  // Rounding down keeps the fraction non-negative before 1970 too: -0.25 becomes second -1 plus
  // 7,500,000 ticks.
  double whole = std::floor(unixSeconds);
  std::time_t t = std::time_t(whole);
  std::tm local{};
  long offset = 0;
  // The offset is in seconds east of UTC; if the conversion fails it stays 0 and the result is
  // UTC.
  if (::localtime_r(&t, &local)) offset = local.tm_gmtoff;
  int64_t fraction = int64_t(std::llround((unixSeconds - whole) * double(kTicksPerSecond)));
  return kUnixEpochTicks + (int64_t(whole) + offset) * kTicksPerSecond + fraction;
}

std::string formatDate(PackedDate d) {
  int64_t days = d.ticks / kSessionTicksPerDay;
  int64_t secs = (d.ticks % kSessionTicksPerDay) / kTicksPerSecond;
  SessionCivil c = sessionCivilFromDays(days - kSessionEpochDays);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, secs / 3600, (secs / 60) % 60,
                     secs % 60);
}

void storeSessionTime(PrefStore& prefs, double unixNow) {
  // A date out of range is stored as "", which previousSessionTime reads as absent.
  prefs.setString(kSessionTimeKey, packedDateText({localTicksFromUnix(unixNow), DateKind::Local}));
  prefs.save();
}

std::optional<std::string> previousSessionTime(const PrefStore& prefs) {
  std::string text = prefs.getString(kSessionTimeKey, "");
  if (text.empty()) return std::nullopt;
  auto d = parsePackedDate(text);
  if (!d) {
    log::warn("\"{}\" holds \"{}\", which is no date; ignored", kSessionTimeKey, text.substr(0, 40));
    return std::string();
  }
  return formatDate(*d);
}

void logPreviousSessionTime(const PrefStore& prefs) {
  auto t = previousSessionTime(prefs);
  if (t && !t->empty()) log::info("Previous Session Time : {}", *t);
}

}  // namespace pv
