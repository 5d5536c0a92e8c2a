/*
 * Validates, counts and cuts UTF-8 text. utf8Printable decodes each character and copies only
 * acceptable ones, while the other functions merely tell continuation bytes (10xxxxxx) from lead
 * bytes and therefore rely on input that is already valid.
 */
#include "engine/ui/ui_utf8.h"

#include <cstdint>

namespace pv {

namespace {

// Length of the well-formed character starting at s[i] and its code point, or 0 if malformed.
size_t decode(std::string_view s, size_t i, uint32_t& cp) {
  auto b = [&](size_t k) { return uint8_t(s[k]); };
  uint8_t c = b(i);
  size_t n;
  uint32_t min;
  if (c < 0x80) {
    cp = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    n = 2;
    cp = c & 0x1F;
    // The smallest code point that needs this many bytes; a lower result is an overlong form, as
    // when C0 80 decodes to 0.
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    cp = c & 0x0F;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    cp = c & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  // The character is cut off by the end of the text; this also keeps the loop below within bounds.
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool isControl(uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029; }

}  // namespace

std::string utf8Printable(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size();) {
    uint32_t cp = 0;
    size_t n = decode(in, i, cp);
    if (n == 0) {
      ++i;  // skip one byte and resynchronise on the next lead byte
      continue;
    }
    if (!isControl(cp)) out.append(in.substr(i, n));
    i += n;
  }
  return out;
}

size_t utf8Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void utf8PopBack(std::string& s) {
  if (s.empty()) return;
  size_t i = s.size() - 1;
  while (i > 0 && (uint8_t(s[i]) & 0xC0) == 0x80) --i;
  s.erase(i);
}

void utf8Truncate(std::string& s, size_t maxChars) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((uint8_t(s[i]) & 0xC0) != 0x80) {
      // The lead byte of character maxChars + 1 is the cut position, so no character is split.
      // With maxChars 0 the first lead byte empties valid text.
      if (n == maxChars) {
        s.erase(i);
        return;
      }
      ++n;
    }
  }
}

}  // namespace pv
