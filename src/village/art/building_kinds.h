// The five houses (internal to this folder). Each paints one stage of its village's building into
// the building design frame (building_parts.h) through the picture's Ink; the stage is 1..5.
#pragma once
#include "village/art/building_parts.h"

namespace pv::villageart::houses {

void farmhouse(Painter& p, const kit::Ink& ink, int stage);
void seasideCottage(Painter& p, const kit::Ink& ink, int stage);
void logLodge(Painter& p, const kit::Ink& ink, int stage);
void chalet(Painter& p, const kit::Ink& ink, int stage);
void snowCabin(Painter& p, const kit::Ink& ink, int stage);

}  // namespace pv::villageart::houses
