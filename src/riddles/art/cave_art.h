// The riddle's surroundings: the cave behind the puzzle and the stone slabs its walls and ledges are
// made of.
//
// Pure painting into new Images (pixels, y down); riddle_sprites.h keeps the textures made from them.
// Sides are clamped to [1, Image::kMaxSide], so a bad size still gives a (small) picture.
#pragma once
#include "engine/render/image.h"

namespace pv::riddleart {

/// Reference size of the cave backdrop: the whole portrait screen.
constexpr int kCaveW = 1080;
constexpr int kCaveH = 1920;

/// Opaque cave backdrop of any size (made for portrait): dark warm rock that deepens towards the
/// edges, hanging stalactites, a few glowing crystals and a soft warm light in the middle where the
/// puzzle sits. Drawn to fill the screen behind everything else.
Image paintCave(int w, int h);

/// A rounded stone slab exactly w×h pixels (transparent only at its rounded corners): warm grey
/// stone with a light top edge, darker underside and a few pits and cracks. Paint it at the size it
/// is shown (walls and ledges from ~40 px to the screen's width) rather than stretching one slab,
/// so the corners and the edge keep their width.
Image paintRockSlab(int w, int h);

}  // namespace pv::riddleart
