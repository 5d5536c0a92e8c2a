#include "economy/exit_date.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace pv {
// Named so that a unity batch of several files keeps these helpers apart.
namespace datetext {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

bool digits(std::string_view s, size_t at, size_t n, int& out) {
  out = 0;
  for (size_t i = at; i < at + n; ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (m == 2 && leapYear(y)) ? 29 : kDays[m - 1];
}

// Days from 1970-01-01 to a proleptic Gregorian date (the civil-from-days inverse of H. Hinnant).
int64_t daysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace
}  // namespace datetext

std::string formatExitDate(double epochSeconds) {
  if (!std::isfinite(epochSeconds) || std::fabs(epochSeconds) > 1e15) return std::string(kZeroExitDate);
  std::time_t t = static_cast<std::time_t>(std::floor(epochSeconds));
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return std::string(kZeroExitDate);
  int year = tm.tm_year + 1900;
  if (year < 1 || year > 9999) return std::string(kZeroExitDate);
  long off = tm.tm_gmtoff / 60;  // minutes east of UTC
  char sign = off < 0 ? '-' : '+';
  if (off < 0) off = -off;
  char buf[128];  // roomy: the compiler cannot see that every field is in range
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d %c%02ld%02ld", year, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, sign, off / 60, off % 60);
  return buf;
}

std::optional<int64_t> parseExitDate(std::string_view text) {
  std::string_view s = datetext::trim(text);
  if (s.size() != 19 && s.size() != 25) return std::nullopt;
  if (s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
    return std::nullopt;
  int y, mo, d, h, mi, se;
  using datetext::digits;
  if (!digits(s, 0, 4, y) || !digits(s, 5, 2, mo) || !digits(s, 8, 2, d) || !digits(s, 11, 2, h) ||
      !digits(s, 14, 2, mi) || !digits(s, 17, 2, se))
    return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > datetext::daysInMonth(y, mo) || h > 23 || mi > 59 || se > 60)
    return std::nullopt;
  if (s.size() == 25) {
    int oh, om;
    if (s[19] != ' ' || (s[20] != '+' && s[20] != '-') || !digits(s, 21, 2, oh) || !digits(s, 23, 2, om) ||
        om > 59 || oh * 60 + om > 18 * 60)
      return std::nullopt;
    int64_t offset = (int64_t(oh) * 3600 + int64_t(om) * 60) * (s[20] == '-' ? -1 : 1);
    int64_t utc = datetext::daysFromCivil(y, mo, d) * 86400 + int64_t(h) * 3600 + int64_t(mi) * 60 + se;
    return utc - offset;
  }
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = se;
  tm.tm_isdst = -1;  // let the library decide whether summer time applied at that moment
  std::tm probe = tm;
  std::time_t r = std::mktime(&probe);
  if (r == static_cast<std::time_t>(-1)) {
    // -1 is also one second before the epoch; tell it from a failure by formatting it back.
    if (formatExitDate(-1.0).substr(0, 19) != s) return std::nullopt;
  }
  return static_cast<int64_t>(r);
}

bool isUnsetExitDate(std::string_view text) {
  std::string_view s = datetext::trim(text);
  if (s.size() == 25 && s[19] == ' ') s = s.substr(0, 19);  // the zero date with any offset
  return s.empty() || s == kZeroExitDate;
}

}  // namespace pv
