// Pieces of scenery shared by the level backgrounds (internal to the art folder). Sizes are in
// background pixels (the backgrounds are painted at half the reference resolution).
#pragma once
#include <span>

#include "engine/render/painter.h"

namespace pv::art::scenery {

/// Fills the whole target with a vertical gradient.
void sky(Painter& p, std::span<const GradientStop> stops);
/// Puffy cloud of about `size` half-width centred at `c`.
void cloud(Painter& p, Vec2 c, float size, Color body, Color shade);
/// Rolling ground from `baseY` (± `amp`) down to the bottom edge.
void hill(Painter& p, float width, float height, float baseY, float amp, float phase, Color top, Color bottom);
/// A round-topped tree (trunk and crown) standing on `foot`, `h` tall.
void roundTree(Painter& p, Vec2 foot, float h, Color crown, Color crownShade);
/// A pine of stacked triangles standing on `foot`, `h` tall; `snow` caps each tier if its alpha > 0.
void pine(Painter& p, Vec2 foot, float h, Color body, Color shade, Color snow);
/// Little flower: five petals round a centre.
void flower(Painter& p, Vec2 c, float r, Color petal);
/// Deterministic pseudo-random number in [0, 1) for the `i`-th thing with seed `seed`.
float hash01(int i, int seed);

}  // namespace pv::art::scenery
