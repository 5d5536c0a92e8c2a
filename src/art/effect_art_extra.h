// Pictures of the level's effect objects that are not bubble-kind art: droplets, smoke and flame
// particles, the vine leaf of the grow powerup, the wave crest of the water powerup, confetti, and
// the praise banner's ribbon. Pixels are x right, y down; sizes are fixed and the effect objects
// scale them. Pictures meant to be tinted by a particle colour are painted white.
#pragma once
#include "engine/core/color.h"
#include "engine/render/image.h"

namespace pv::art {

/// 48 px round droplet of `base` with a small white highlight (a bubble's splash).
Image paintDroplet(Color base);
/// 64 px soft white puff of three lobes, tinted grey or dark by the game (smoke, stone dust).
Image paintSmokePuff();
/// 64 px single flame tongue, yellow core in an orange mantle, pointing up.
Image paintFlameTongue();
/// 128 px vine piece: a stem running from the bottom edge to the top edge with three leaves and a
/// curl, so that pieces stacked in a column read as one vine.
Image paintVineLeaf();
/// 128 px curling wave crest with foam, flat at the bottom so a row of them reads as one wave.
Image paintWaveCrest();
/// 32 px white rounded strip of confetti, tinted by the game.
Image paintConfettiPiece();
/// 64 px white glow, bright in the middle and fading to nothing at the edge, tinted by the game.
Image paintSoftGlow();
/// 800×220 px ribbon banner (pink band with folded tails and stitching) for the praise text.
Image paintPraiseRibbon();

}  // namespace pv::art
