// Overlays drawn on top of a bubble (or, for the cloud, instead of it), each a kBubblePx texture
// aligned with the bubble under it: the ice crust and the cracked egg of shells, the glow and spark
// of "light" bubbles and the puff of "cloud" bubbles. The empty shell is a whole bubble of its own.
#pragma once
#include "engine/render/image.h"

namespace pv::art {

/// Translucent frosted crust with cracks; the bubble's colour shows through it.
Image paintIceShell();
/// A cracked eggshell over the bubble; the colour peeks out through the crack.
Image paintEggShell();
/// A shell with nothing inside: frosted glass, cracked.
Image paintEmptyShell();
/// A warm glow inside the rim and a bright spark at the top.
Image paintLightSpark();
/// A puffy white-grey cloud covering the whole bubble.
Image paintCloudPuff();

}  // namespace pv::art
