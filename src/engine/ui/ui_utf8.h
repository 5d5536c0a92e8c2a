// UTF-8 helpers for text typed by the player.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pv {

/// Keeps only well-formed UTF-8 characters, dropping control characters (line breaks and tabs too)
/// and anything that is not valid UTF-8 (overlong forms, surrogates, values above U+10FFFF).
std::string utf8Printable(std::string_view in);
/// Number of characters (code points) of valid UTF-8.
size_t utf8Length(std::string_view s);
/// Removes the last character (all of its bytes); nothing on an empty string.
void utf8PopBack(std::string& s);
/// Cuts valid UTF-8 to at most `maxChars` characters.
void utf8Truncate(std::string& s, size_t maxChars);

}  // namespace pv
