// The colour-boost bubble ("rainbow bubble", it matches every colour) and its halo.
//
// The boosted bubble is drawn at half a bubble's size, so its picture is bold and simple: six
// saturated wedges of the bubble colours around a white star, a white rim and the usual gloss. The
// halo is a soft ring of the same six colours, meant to be drawn larger than the bubble and turned
// slowly, so that the small bubble reads from across the field.
#pragma once
#include "engine/render/image.h"

namespace pv::art {

/// kBubblePx square; the wedge under the sample point (0.6, 0.6) is a plain palette colour.
Image paintRainbowBubble();
/// kBubblePx square, transparent in the middle: a soft rainbow ring fading out at both edges.
Image paintRainbowHalo();

}  // namespace pv::art
