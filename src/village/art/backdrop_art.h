// The village scene's backdrop: each village's own landscape, painted for the screen's shape, with a
// clearing in the middle where the building stands.
//
// Paint the backdrop at the screen's pixel size (any portrait shape: 9:16, 9:20, 3:4 ...); it fills
// the whole picture, opaque, with nothing cut off. `buildingSpot` gives the square where the
// building picture (building_art.h) is drawn on the same screen, so its ground line meets the
// clearing. Layout: sky across the top (the name plate and the coin counter go there), the building
// large and central, calm ground along the bottom (the build button goes there); nothing that matters
// lies within 40 px of an edge at 1080 px wide. At dusk the same landscape lies under a warm-to-violet
// sky with the first stars and lit windows (a rival's village).
//
// Painting is pure and takes some tens of milliseconds at 1080×1920 in the release build: paint once
// per scene and keep the texture (village_sprites.h).
#pragma once
#include "engine/core/vec2.h"
#include "engine/render/image.h"
#include "village/art/village_look.h"

namespace pv::villageart {

/// The reference screen.
constexpr int kBackdropW = 1080;
constexpr int kBackdropH = 1920;

/// The square, in pixels of a w×h backdrop, where the building picture goes: centred left to right,
/// its ground line (kBuildingGroundLine of its side) on the clearing. At 1080×1920 it is 928 px.
Rect buildingSpot(int w, int h);

/// Opaque w×h backdrop of village `v`. Sides are clamped to [1, Image::kMaxSide].
Image paintBackdrop(Village v, int w, int h, Light light = Light::Day);

}  // namespace pv::villageart
