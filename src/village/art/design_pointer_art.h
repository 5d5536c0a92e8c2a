// The design scene's small pictures: the pulsing hand that points at pieces left to colour and its
// variant over pieces already coloured, the round colour swatches and the selection mark laid over
// the swatch tried, and a star for the star counter and the price of a colouring.
//
// Each paint returns a fresh transparent px×px image (px clamped to 1..Image::kMaxSide), straight
// alpha, y down; main thread only. The hand's fingertip is not the picture's centre: put the
// picture so that `designHandFingertip(px)` lands on the point to show (the piece's outline centre
// plus its pointer offset). The pulse is the scene's (a scale about the fingertip).
#pragma once
#include "engine/core/vec2.h"
#include "engine/render/image.h"
#include "village/art/room_style.h"

namespace pv::villageart {

/// A white cartoon glove pointing up and to the left; `coloured` adds a green tick badge, for
/// pieces already coloured.
Image paintDesignHand(int px, bool coloured);
/// Where the fingertip is in a px-square hand picture (pixels from its top-left).
Vec2 designHandFingertip(int px);

/// A round swatch of a colourway: a glossy disc of its main colour with its second and accent
/// colours as two dots, in a cream ring with a brown edge.
Image paintDesignSwatch(const RoomFinish& finish, int px);
/// The mark of the swatch tried, drawn over a swatch of the same size: a bright ring round it and a
/// green tick at its upper right.
Image paintDesignSwatchMark(int px);

/// A gold star, like the level's.
Image paintDesignStar(int px);

}  // namespace pv::villageart
