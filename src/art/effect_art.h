// Small effect textures: the aim dot, the pop ring and burst particle (white, tinted by the game),
// and the pictures of the effects named by item kinds ("pop_red", "pop_stone", "spark", ...).
#pragma once
#include "engine/render/image.h"
#include "level/item_kind.h"

namespace pv::art {

/// 32 px white dot with a soft edge; the game tints it with the bubble colour.
Image paintAimDot();
/// 128 px white ring, soft inside and out, that grows and fades where a bubble pops.
Image paintPopRing();
/// 32 px white droplet with a bright core: one particle of a burst.
Image paintBurstParticle();
/// 128 px splash of `c` (a ring of droplets round a flash); None or random give a white splash.
Image paintPopSplash(ItemColor c);
/// 64 px grey rock chip, thrown off when stone falls away.
Image paintStoneChip();
/// 128 px flash of flames for a fire powerup going off.
Image paintFireBurst();
/// 64 px leaf, the particle of the grow powerup.
Image paintLeafParticle();
/// 128 px ring of water drops for the water powerup.
Image paintWaterSplash();
/// 128 px ring of coloured confetti dots for the triple powerup.
Image paintConfettiBurst();
/// 64 px curved shard of a broken shell.
Image paintShellShard();
/// 64 px bright four-pointed spark with a glow.
Image paintSpark();

}  // namespace pv::art
