// The painters of the design rooms' pieces, one per kind, each with a flavour per room style
// (internal to the room art; room_piece_art.h is the public face). Each draws into the box
// (0, 0)–`size`, the reference-pixel size of the piece's place, under the painter's transform.
#pragma once
#include "village/art/room_paint_kit.h"

namespace pv::villageart::roompaint {

// The kit's names, declared here rather than through a using-directive: in a batched build the
// village art's other files declare helpers of the same names in the enclosing namespace, and a
// directive would make unqualified calls ambiguous.
using roomkit::board;
using roomkit::darken;
using roomkit::floorShadow;
using roomkit::flower;
using roomkit::gingham;
using roomkit::heart;
using roomkit::leafShape;
using roomkit::lighten;
using roomkit::mix;
using roomkit::PieceLook;
using roomkit::pillow;
using roomkit::snowflake;
using roomkit::softBox;
using roomkit::stripes;
using roomkit::taperedLeg;
using roomkit::Tones;
using roomkit::tones;
using roomkit::turnedLeg;
using roomkit::woodBox;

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
