// The land of the level map, painted in pieces: each piece is a picture of the whole map width
// between two heights, with the ground of its zones, the sea, ponds, rivers, the road with its
// bridges and the scenery. Pieces painted separately line up exactly, so the map is drawn as a few
// big sprites that are painted only when the camera comes near them.
//
// Pure: painting needs no engine and gives the same pixels for the same layout and heights.
#pragma once
#include "engine/render/image.h"
#include "map/map_layout.h"

namespace pv::mapart {

/// Pixels per world unit of the land pictures: half the 1080×1920 reference, as the level
/// backdrops (the sprites scale them to the screen).
constexpr float kLandPxPerUnit = 50.f;

/// The land between world heights `y0` < `y1` across x = ±MapLayout::kHalfWidth:
/// (2·kHalfWidth·ppu) × ((y1 − y0)·ppu) pixels, rounded to whole pixels, row 0 at `y1`.
Image paintLand(const MapLayout& layout, float y0, float y1, float pxPerUnit = kLandPxPerUnit);

/// The ground colour at a height (zones blended), for the camera's background beside the land.
Color groundColorAt(const MapLayout& layout, float y);

}  // namespace pv::mapart
