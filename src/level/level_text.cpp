/*
 * Cuts text into numbered lines and fields, reads integers and prepares pieces for messages. Both
 * splitters walk the text once from separator to separator and use trim to recognise blank pieces,
 * while removeAll and quote build new strings that no longer depend on the input.
 */
#include "level/level_text.h"

#include <cstdio>

namespace pv::leveltext {

std::vector<Line> splitLines(std::string_view text) {
  std::vector<Line> out;
  int number = 1;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    // Blank lines still advance the number: with "a", a blank line and "b", the kept lines get 1
    // and 3.
    if (!trim(piece).empty()) out.push_back({number, piece});
    if (end == text.size()) break;
    start = end + 1;
    ++number;
  }
  return out;
}

std::string_view trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && isWhite(s[b])) ++b;
  while (e > b && isWhite(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string removeAll(std::string_view line, std::string_view word) {
  std::string out;
  // find would match an empty word at pos without moving on, and the loop would never end.
  if (word.empty()) return std::string(line);
  size_t pos = 0;
  while (true) {
    size_t hit = line.find(word, pos);
    if (hit == std::string_view::npos) {
      out.append(line.substr(pos));
      return out;
    }
    out.append(line.substr(pos, hit - pos));
    // The search goes on after the hit in the original line, so a match formed by the removal
    // stays: taking "ab" out of "aabb" leaves "ab".
    pos = hit + word.size();
  }
}

std::vector<std::string_view> splitFields(std::string_view s, char sep, bool dropWhite) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= s.size()) {
    size_t end = s.find(sep, start);
    if (end == std::string_view::npos) end = s.size();
    std::string_view piece = s.substr(start, end - start);
    bool skip = piece.empty() || (dropWhite && trim(piece).empty());
    if (!skip) out.push_back(piece);
    if (end == s.size()) break;
    start = end + 1;
  }
  return out;
}

IntStatus parseInt(std::string_view s, int32_t& out) {
  s = trim(s);
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return IntStatus::NotInteger;
  int64_t v = 0;
  bool overflow = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return IntStatus::NotInteger;
    // After an overflow the digits are still checked, so a later letter gives NotInteger and not
    // OutOfRange, while v stops growing.
    if (!overflow) {
      v = v * 10 + (c - '0');
      // One above the int32 maximum passes here, since -2147483648 needs it; the test after the
      // sign is applied rejects the positive case.
      if (v > 2147483648LL) overflow = true;
    }
  }
  if (negative) v = -v;
  if (overflow || v > 2147483647LL || v < -2147483648LL) return IntStatus::OutOfRange;
  out = static_cast<int32_t>(v);
  return IntStatus::Ok;
}

std::string quote(std::string_view s) {
  constexpr size_t kMax = 24;
  std::string out = "\"";
  for (size_t i = 0; i < s.size() && i < kMax; ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c == '"') out += "\\\"";
    else if (c < 0x20 || c >= 0x7f) {  // keeps messages plain ASCII (the trace is JSON)
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else out += static_cast<char>(c);
  }
  if (s.size() > kMax) out += "...";
  return out + "\"";
}

}  // namespace pv::leveltext
