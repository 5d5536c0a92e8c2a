// The village's building at its five stages, one kind of house per village: a red barn farmhouse
// with its silo (meadow), a whitewashed cottage with a lighthouse (seaside), a log lodge with a stone
// chimney (forest), a stone-and-timber chalet with a balcony (mountain) and a snow-laden cabin with
// icicles (snow).
//
// Stages: 1 foundation and scaffold, 2 walls, 3 roof, 4 finished, 5 decorated with a garden, a fence
// and lights. Each stage covers more of the picture than the one before.
//
// A building picture is px×px, transparent around the drawing; the building stands on the ground
// line at `kBuildingGroundLine` of its height (its contact shadow and garden reach a little below),
// centred left to right. backdrop_art.h's `buildingSpot` says where it goes on a backdrop.
// Painting is pure (new image, no shared state, same pixels for the same arguments); about 10 ms at
// 600 px in the release build. Sizes are clamped to [1, Image::kMaxSide].
#pragma once
#include "engine/render/image.h"
#include "village/art/village_look.h"

namespace pv::villageart {

/// Size of the building on the 1080×1920 reference screen.
constexpr int kBuildingPx = 900;
/// Height of the ground line in a building picture, as a fraction of its height from the top.
constexpr float kBuildingGroundLine = 0.88f;

/// `stage` is clamped to [kFirstStage, kLastStage].
Image paintBuilding(Village v, int stage, int px, Light light = Light::Day);

}  // namespace pv::villageart
