// The design rooms' backdrops: the walls, floor and window of each room (the pieces stand in front),
// with the village's own view through the window: the farm's fields and barn, the sea and a
// lighthouse, the pine wood, the peaks over a lake, and snowy firs at dusk.
//
// Painted at the screen's pixel size w×h: the 1080×1920 reference frame sits where `roomFrame(w, h)`
// puts it, and wall and floor continue into the rest of the screen, so any portrait shape from 3:4
// to 9:20 fills without bars. A fresh opaque image; main thread only. A 1080×1920 backdrop paints in
// a few tens of milliseconds: paint it once per room and screen size.
#pragma once
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "village/art/room_style.h"

namespace pv::villageart {

Image paintRoomBackdrop(RoomStyle style, int w, int h);

/// The view through the window of `style`'s room, painted into `glass` (reference pixels, under
/// the painter's transform). Used by the backdrop; exposed for the room previews.
void paintRoomWindowView(Painter& p, RoomStyle style, const Rect& glass);

}  // namespace pv::villageart
