// RGBA colour with float channels in [0, 1]; the game's tints and the aim dots use it.
#pragma once
#include <cstdint>
#include <string_view>

namespace pv {

// A plain value whose defaults make opaque white, which is also what hex() returns for bad input.
// Channels are not clamped when stored, only when read as bytes.
struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  /// "#RRGGBB" or "#RRGGBBAA"; anything else gives opaque white.
  static constexpr Color hex(std::string_view s) {
    auto nib = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    // The leading # is optional.
    if (!s.empty() && s[0] == '#') s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return {};
    // Alpha starts at 255, so six digits give an opaque colour.
    int v[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
      int hi = nib(s[2 * i]), lo = nib(s[2 * i + 1]);
      if (hi < 0 || lo < 0) return {};
      // Two digits make one byte: "#8FD3FF" gives 8 * 16 + 15 = 143, then 211 and 255.
      v[i] = hi * 16 + lo;
    }
    return rgba8(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3]));
  }
  constexpr uint8_t r8() const { return to8(r); }
  constexpr uint8_t g8() const { return to8(g); }
  constexpr uint8_t b8() const { return to8(b); }
  constexpr uint8_t a8() const { return to8(a); }
  constexpr Color withAlpha(float na) const { return {r, g, b, na}; }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

 private:
  // Clamps to 0..255 and rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Without the added half
  // the cast would cut down, and a byte stored through rgba8() could come back one lower.
  static constexpr uint8_t to8(float f) {
    return f <= 0.f ? 0 : f >= 1.f ? 255 : uint8_t(f * 255.f + 0.5f);
  }
};

/// Channel-wise product: a tint applied to a colour.
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace pv
