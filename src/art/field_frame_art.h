// The frame of the bubble field, fitting each theme: the side walls the bubbles bounce off and the
// top bar the field hangs from. Subtle, so the bubbles stay the brightest thing on screen.
#pragma once
#include "art/level_theme.h"
#include "engine/render/image.h"

namespace pv::art {

/// Size of a side wall (half reference scale): a vertical strip for the left side, its inner edge
/// on the right; the right wall is the same texture flipped.
constexpr int kWallWidth = 40;
constexpr int kWallHeight = 960;
/// Size of the top bar (half reference scale); its lower 12 pixels are a soft shadow.
constexpr int kTopBarWidth = 540;
constexpr int kTopBarHeight = 72;

Image paintSideWall(LevelTheme theme);
Image paintTopBar(LevelTheme theme);

}  // namespace pv::art
