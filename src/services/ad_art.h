// The painted art of the desktop house adverts: three advert pictures (the village, the pets, the
// daily wheel), the bottom banner strip, the countdown ring and the close cross. Sizes are pixels
// at the reference resolution (1080×1920), x right and y down. Each is painted on first use and kept
// for the run (a few hundred kilobytes). Main thread only.
#pragma once
#include "engine/render/texture.h"

namespace pv::adart {

/// The advert picture of the card: 840×600, its top corners rounded to fit the card.
inline constexpr int kPictureW = 840, kPictureH = 600;
/// Number of house adverts (pictures and texts).
inline constexpr int kAdverts = 3;

const Texture& picture(int advert);
/// 1080×120 strip of the bottom banner.
const Texture& bannerStrip();
/// 96×96 round icon at the banner's left (a bubble with a pet).
const Texture& bannerIcon();
/// 220×220 ring drawn with a radial fill as the countdown.
const Texture& ring();
/// The same ring, faint, under the countdown.
const Texture& ringTrack();
/// 96×96 round close button with a cross.
const Texture& closeIcon();
/// 96×96 gold star (the advert's rating line).
const Texture& star();
/// 90×90 glossy bubble of colour index 0..5 (the floating bubbles of the rewarded card).
const Texture& bubble(int colour);

}  // namespace pv::adart
