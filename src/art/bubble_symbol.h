// The white symbols on the six colour bubbles, so that players who cannot tell the colours apart can
// still match them: blue drop, green leaf, red heart, violet star, yellow sun, orange diamond.
#pragma once
#include <optional>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "level/item_kind.h"

namespace pv::art {

enum class BubbleSymbol { Drop, Leaf, Heart, Star, Sun, Diamond };

/// The symbol of a plain colour; nullopt for any other colour.
std::optional<BubbleSymbol> symbolFor(ItemColor c);

/// Where a colour bubble's symbol sits and its half-size, in bubble pixels: a little below and left
/// of the middle, so that it stays clear of the sample point at the upper right.
constexpr Vec2 kSymbolCentre{61.f, 71.f};
constexpr float kSymbolHalfSize = 22.f;

/// Paints `s` centred at `centre`, fitting a square of half-side `halfSize`: a soft shadow in
/// `shadow`, the shape in `fill`, and inner lines (the leaf's vein, the diamond's facets) in `detail`.
/// A fully transparent `shadow` or `detail` leaves that part out.
void paintSymbol(Painter& p, BubbleSymbol s, Vec2 centre, float halfSize, Color fill, Color shadow, Color detail);

/// The symbol's silhouette alone, white on transparent, `size` pixels square (for comparing shapes).
Image symbolMask(BubbleSymbol s, int size);

}  // namespace pv::art
