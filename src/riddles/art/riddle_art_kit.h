// Shared means of the riddle art (internal to this folder): the cave palette, outlined shapes for the
// characters, a scale-to-design-size helper and a small deterministic random source.
//
// Most riddle pictures are drawn once in a fixed design frame (for example 256 units for the hero)
// and scaled to the pixel size asked for, so a test can paint them small and the game large with the
// same drawing code.
#pragma once
#include <cstdint>

#include "art/art_kit.h"
#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace pv::riddleart::kit {

/// Dark warm brown of every character outline (the same ink as the pets').
Color ink();
Color mix(Color a, Color b, float t);
inline Color lighten(Color c, float t) { return mix(c, Color::white(), t); }
inline Color darken(Color c, float t) { return mix(c, Color::black(), t); }

/// A transparent `px`×`px` (or w×h) image with a painter whose transform maps a `design`-unit square
/// onto it. Empty when a side is not positive.
struct Canvas {
  Image img;
  float scale = 1.f;
};
/// Sides below 1 are raised to 1 and above Image::kMaxSide lowered to it, so a bad size still paints.
int clampSide(int px);
Canvas canvas(int w, int h, float designW, float designH);
/// Puts the canvas's design-to-pixel scale on `p`.
void useDesign(Painter& p, const Canvas& c);

/// `path` with a dark outline `width` wide outside it, then filled.
void outlined(Painter& p, const Path& path, const Paint& fill, float width);
/// A thick round-capped limb from `a` to `b` in `color`, outlined.
void limb(Painter& p, Vec2 a, Vec2 b, float thickness, Color color, float outline);

/// Four-pointed twinkle at `c`: the game's own.
using pv::art::twinkle;
/// Soft round glow: `color` at the centre fading to nothing at `radius`.
void glow(Painter& p, Vec2 c, float radius, Color color);

/// Small xorshift generator: the same seed always gives the same picture.
class Dice {
 public:
  explicit Dice(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  /// Uniform in [0, 1).
  float unit() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return float(s_ >> 8) / float(1u << 24);
  }
  float range(float lo, float hi) { return lo + (hi - lo) * unit(); }

 private:
  uint32_t s_;
};

}  // namespace pv::riddleart::kit
