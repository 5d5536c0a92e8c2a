// The level scene's backdrop for each theme: sky above, where the bubbles hang, and the theme's
// ground and scenery below, where the catapult stands. Kept calm and light behind the bubble field
// so the bubbles read.
#pragma once
#include "art/level_theme.h"
#include "engine/render/image.h"

namespace pv::art {

/// Painted at half the 1080×1920 reference by default; the sprite scales it to the screen.
constexpr int kBackgroundWidth = 540;
constexpr int kBackgroundHeight = 960;

/// The backdrop of `theme`, `w`×`h` pixels (portrait; the scenery is laid out in fractions of the size).
Image paintLevelBackground(LevelTheme theme, int w = kBackgroundWidth, int h = kBackgroundHeight);

}  // namespace pv::art
