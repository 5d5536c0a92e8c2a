// The painters of the design rooms' pieces, one per kind, each with a flavour per room style
// (internal to the room art; room_piece_art.h is the public face). Each draws into the box
// (0, 0)–`size`, the reference-pixel size of the piece's place, under the painter's transform.
#pragma once
#include "village/art/room_paint_kit.h"

namespace pv::villageart::roompaint {

using roomkit::PieceLook;

void sofa(Painter& p, const PieceLook& look, Vec2 size);
void armchair(Painter& p, const PieceLook& look, Vec2 size);
void rug(Painter& p, const PieceLook& look, Vec2 size);
void curtains(Painter& p, const PieceLook& look, Vec2 size);
void table(Painter& p, const PieceLook& look, Vec2 size);
void shelf(Painter& p, const PieceLook& look, Vec2 size);
void fireplace(Painter& p, const PieceLook& look, Vec2 size);
void lamp(Painter& p, const PieceLook& look, Vec2 size);
void plant(Painter& p, const PieceLook& look, Vec2 size);

}  // namespace pv::villageart::roompaint
