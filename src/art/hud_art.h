// Pieces of the level's score bar: the gold star, its empty slot, the bar's frame and fill, and the
// round frame each pet goal icon sits in.
#pragma once
#include "engine/core/vec2.h"
#include "engine/render/image.h"

namespace pv::art {

constexpr int kStarPx = 96;
/// Score bar textures, half reference scale. The fill is drawn inside the frame's trough
/// (`kScoreTrough`, pixels from the frame's top left) and cut to the score's progress.
constexpr int kScoreBarWidth = 512;
constexpr int kScoreBarHeight = 64;
constexpr Rect kScoreTrough{12.f, 14.f, 488.f, 36.f};
constexpr int kGoalFramePx = 128;

Image paintStarIcon();
/// The grey slot of a star not yet earned.
Image paintStarSlot();
Image paintScoreBarFrame();
/// kScoreTrough-sized gradient bar with rounded ends and a gloss stripe.
Image paintScoreBarFill();
/// Cream badge with a brown edge; the pet picture goes in its middle (about 70 % of its width).
Image paintPetGoalFrame();

}  // namespace pv::art
