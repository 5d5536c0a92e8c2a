// The catapult at the bottom of the level: a wooden slingshot on a stump with a leather cradle
// holding the next bubble. Two textures of the same size and alignment: "catapult" (stump, fork and
// the band behind the bubble) is drawn under the loaded bubble, "catapult_cradle" (the front of the
// pouch) over it.
#pragma once
#include "engine/core/vec2.h"
#include "engine/render/image.h"

namespace pv::art {

constexpr int kCatapultPx = 256;
/// Where the loaded bubble's centre sits, in texture coordinates (u right, v up from the bottom).
constexpr Vec2 kCatapultCradleUv{0.5f, 0.64f};
/// The loaded bubble's diameter as a fraction of the texture's width.
constexpr float kCatapultBubbleWidth = 0.36f;

Image paintCatapult();
Image paintCatapultCradle();

}  // namespace pv::art
