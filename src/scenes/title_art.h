// Pictures of the title scene, painted in code: the meadow background and glossy bubbles.
#pragma once
#include "engine/core/color.h"
#include "engine/render/image.h"

namespace popvale {

/// Sky, sun, clouds and rolling hills, `w`×`h` pixels (portrait).
pv::Image paintMeadow(int w, int h);
/// A glossy bubble of `color`, `size` pixels square, with a soft shadow and an upper-left highlight.
pv::Image paintBubble(int size, pv::Color color);

}  // namespace popvale
