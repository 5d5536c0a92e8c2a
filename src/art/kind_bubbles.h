// Bubbles without a colour of their own: the random bubble (a rainbow swirl, given a palette colour
// when the level is built), grey stone, the rotation centre and the mystery bubble that a shell of
// unknown content shows.
#pragma once
#include "engine/render/image.h"

namespace pv::art {

Image paintRandomBubble();
/// Matte grey stone: nothing pops it.
Image paintStoneBubble();
/// A sturdy gold ring around a dark hub with turning arrows: the pivot the grid rotates about.
Image paintCentreBubble();
/// A pearly bubble with a question mark.
Image paintMysteryBubble();

}  // namespace pv::art
