// The wheel scene's backdrop: a fair-day sky with a sunburst behind the wheel, clouds, strings of
// bunting across the top, green hills and a round wooden stage for the wheel's stand.
//
// Painted at the screen's own pixel size (any portrait shape from 3:4 to 9:20 fills without bars),
// composed around `wheelSceneLayout(w, h)`: the burst centres on the wheel and the stage's top is
// the layout's floor line. Keep the top 12 % and the bottom 18 % for the scene's counters and
// buttons; nothing there needs to be seen. A fresh opaque image; main thread only. Painting a
// 1080×1920 backdrop takes a few tens of milliseconds: paint it once per screen size.
#pragma once
#include "engine/render/image.h"

namespace pv::villageart {

Image paintWheelBackdrop(int w, int h);

}  // namespace pv::villageart
