// The raids on a rival's village: the bomb with its lit fuse, its shadow, the explosion and its
// smoke, the shield dome that blocks an attack, and the chests of a steal in their four states.
//
// Pure painting into new transparent images (pixels, y down); sizes are clamped to
// [1, Image::kMaxSide].
#pragma once
#include "engine/core/vec2.h"
#include "engine/render/image.h"

namespace pv::villageart {

/// A round dark bomb with a metal cap and a short burning fuse, px×px.
Image paintBomb(int px);
/// Where the fuse burns, as a fraction of the bomb picture (x right, y down): put the spark there.
constexpr Vec2 kBombFuseTip{0.78f, 0.13f};
/// The spark at the fuse's tip (flicker it by scaling and turning).
Image paintFuseSpark(int px);
/// The bomb's soft shadow on the ground: px wide, px / 3 tall; grow it as the bomb falls.
Image paintBombShadow(int px);
/// A cartoon explosion: a jagged burst, red to orange to a white-hot core, with flying bits.
Image paintExplosion(int px);
/// A grey-brown puff of smoke, soft and see-through, left behind by a hit.
Image paintSmokePuff(int px);
/// A translucent blue dome with a glowing rim, px×px, drawn over a building picture of the same size
/// at the same place: its base lies on the building's ground line and it covers the whole house.
Image paintShieldDome(int px);

enum class ChestState { Closed, OpenEmpty, OpenHalf, OpenFull };
/// A wooden chest with iron bands and a gold lock, px×px. Open chests show the lid sprung back and
/// what lies inside: nothing, a few coins, or a heap of coins with a gem.
Image paintChest(ChestState state, int px);

}  // namespace pv::villageart
