// Pictures of the wheel of fortune itself: the turning face (eight glossy sectors in alternating
// warm colours, each with its prize icon and amount, pegs on its edge), the standing ring of bulbs
// around it, a lit and an unlit bulb for chasing lights, the hub cap, the glass sheen, the pointer
// and the stand.
//
// Sizes: `diameter` is the wheel's size in pixels, as shown (paint at the size drawn, 1:1). Each
// part is painted to fill its rectangle from wheel_geometry.h, `wheelPartRect(part, diameter)`
// rounded to whole pixels; `wheelPartPixels` gives that size. Layers, back to front: stand, ring,
// face (the only part that turns), lit bulbs, gloss, hub, pointer. Each paint function returns a
// fresh transparent image, y down; main thread only (the amounts use the UI font).
#pragma once
#include "engine/render/image.h"
#include "engine/render/pixel_size.h"
#include "village/art/wheel_geometry.h"

namespace pv::villageart {

/// Pixel size of a part's picture for a wheel `diameter` pixels across (at least 1×1).
PixelSize wheelPartPixels(WheelPart part, int diameter);

/// The turning face, diameter × diameter: sectors, icons, amounts, dividers and the peg band.
/// Turn it about its centre by the wheel's angle (see wheel_geometry.h for the mapping).
Image paintWheelFace(int diameter);
/// The standing ring around the face with every bulb unlit, diameter × diameter (transparent in
/// the middle, where the face goes). Lit bulbs are drawn over it with `paintWheelBulb(…, true)`.
Image paintWheelRing(int diameter);
/// One bulb, `WheelPart::Bulb` size: lit (bright, with a halo) or unlit (cream glass).
Image paintWheelBulb(int diameter, bool lit);
/// The hub cap over the axle.
Image paintWheelHub(int diameter);
/// The glass sheen over the face: a highlight at the upper left and a soft shade at the rim.
Image paintWheelGloss(int diameter);
/// The pointer; its round head's middle is `wheelPointerPivot`, its tip reaches the pegs.
Image paintWheelPointer(int diameter);
/// The stand and its plinth, drawn behind the ring.
Image paintWheelStand(int diameter);

/// The colour sector `k` is painted in (its middle tone), for effects that match a sector.
Color wheelSectorColor(int k);

}  // namespace pv::villageart
