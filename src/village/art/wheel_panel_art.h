// The wheel's prize panel and buttons: the cream prize panel, the light burst and glow behind a
// prize, and the glossy spin and collect buttons.
//
// Each paint function returns a fresh transparent image of the pixel size asked for (sides are
// clamped to 1..Image::kMaxSide), straight alpha, y down. Main thread only.
#pragma once
#include "engine/core/vec2.h"
#include "engine/render/image.h"

namespace pv::villageart {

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
