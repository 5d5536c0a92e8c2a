// Pictures of the wheel's prizes: coins from a few to a bag overflowing, a shield, a lit bomb for an
// attack, a bandit's mask on a sack for a steal.
//
// Each paint function returns a fresh transparent image of the pixel size asked for (sides are
// clamped to 1..Image::kMaxSide), straight alpha, y down. Main thread only. The icon drawing
// functions draw into a 100×100 design box under the painter's current transform, so the wheel's
// face draws them turned onto its sectors.
#pragma once
#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace pv::villageart {

/// Draws the icon of sector `k`'s prize (wrapped to 0..7) into the box (0, 0)–(100, 100).
void drawWheelPrizeIcon(Painter& p, int k);

/// The prize picture of sector `k` for the prize panel: its icon, `px` square.
Image paintWheelPrizePicture(int k, int px);

}  // namespace pv::villageart
