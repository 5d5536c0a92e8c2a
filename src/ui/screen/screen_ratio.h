// The screen ratio and the hand-tuned per-ratio layout tables of the map, level and riddle scenes.
//
// The ratio r is the screen's height divided by its width, as 32-bit floats, rounded to 2 decimals;
// the tables compare it as a 32-bit float with 32-bit constants (1080 × 1920 gives 1.78, 1080 × 2340
// gives 2.17, 1080 × 2400 gives 2.22). The upper bound of the two range rows, 2.2, is compared in
// double precision with r widened from 32 bits, so an r of exactly 2.2 (32-bit 2.2 lies slightly
// above double 2.2) falls outside those ranges. Pure functions.
#pragma once
#include <optional>

#include "engine/core/vec2.h"

namespace pv {

/// r for a screen of `size` pixels (width, height); 0 for an empty screen, which matches no row.
float screenRatio(Vec2 size);

/// Orthographic size of the map camera for r; nullopt: the camera keeps its scene size.
std::optional<float> mapCameraSize(float r);
/// Orthographic size of the level ("game") camera for r; nullopt: unchanged.
std::optional<float> levelCameraSize(float r);
/// Vertical anchored position (reference pixels) of the riddle scene's house for r; nullopt:
/// unchanged (1.78 among others).
std::optional<float> riddleHouseOffset(float r);

}  // namespace pv
