// The pieces of the building animation and of the celebration after the last build: dust puffs, the
// hammer, the coin that flies from the counter to the building, confetti and fireworks.
//
// Pure painting into new transparent px×px images (pixels, y down); sizes are clamped to
// [1, Image::kMaxSide]. The pictures are drawn to be scaled, turned and faded by the scene.
#pragma once
#include "engine/core/vec2.h"
#include "engine/render/image.h"

namespace pv::villageart {

/// Puffs of building dust (soft, warm grey, partly see-through); `variant` (any int) picks one of
/// three shapes so a cloud of them does not repeat.
Image paintDustPuff(int px, int variant = 0);

/// A hammer lying on a diagonal, head at the upper right. It swings about its grip.
Image paintHammer(int px);
/// The grip (the pivot of the swing) as a fraction of the hammer picture: x right, y down.
constexpr Vec2 kHammerGrip{0.27f, 0.73f};

/// The game's gold coin, face on.
Image paintCoin(int px);

/// Confetti: `variant` (taken modulo kConfettiVariants) picks one of six shapes (strip, disc, star,
/// triangle, curl, square) in one of six colours.
constexpr int kConfettiVariants = 12;
Image paintConfetti(int variant, int px);

/// A firework burst: rays with bright tips round a glowing centre; `colour` (taken modulo
/// kFireworkColours) picks pink, gold, green or blue.
constexpr int kFireworkColours = 4;
Image paintFireworkBurst(int colour, int px);
/// A glowing four-pointed spark: a firework's star, a twinkle on a coin, the fuse's spark.
Image paintSpark(int px);

}  // namespace pv::villageart
