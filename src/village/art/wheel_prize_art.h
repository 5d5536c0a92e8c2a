// Pictures of the wheel's prizes and of the prize panel: the prize icons (coins from a few to a bag
// overflowing, a shield, a lit bomb for an attack, a bandit's mask on a sack for a steal), the cream
// prize panel, the light burst and glow behind a prize, and the glossy spin and collect buttons.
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

/// The prize panel: a cream card (#FFF4DC) with a brown edge (#8A5A2B), a soft shadow and a warm
/// glow in its upper middle where the prize picture goes (`wheelPrizePanelSpot`). w×h pixels; the
/// card leaves a margin of about 3 % for its shadow.
Image paintWheelPrizePanel(int w, int h);
/// Where the prize picture sits on a w×h prize panel: its centre and side (pixels).
struct WheelPrizeSpot {
  Vec2 centre;
  float side = 0.f;
};
WheelPrizeSpot wheelPrizePanelSpot(int w, int h);

/// A burst of 14 soft golden rays, `px` square; turn it slowly behind the prize picture.
Image paintWheelPrizeRays(int px);
/// A round warm glow, `px` square, brightest in the middle.
Image paintWheelPrizeGlow(int px);

enum class WheelButtonTone { Go, Buy, Off };
/// A glossy pill button face without caption, w×h pixels: green for go (the spin and collect
/// buttons), orange for buy, grey while the spin is not available. The caption is the scene's text;
/// keep it within the middle 80 % of the width and the upper 85 % of the height (the lip is below).
Image paintWheelButton(int w, int h, WheelButtonTone tone);

}  // namespace pv::villageart
