// The riddle's hero: a small round-headed explorer in a safari hat, in every pose the riddle shows.
//
// Pure painting into new transparent square Images (pixels, y down); riddle_sprites.h keeps the
// textures. All poses share one frame: the feet stand on the line at 0.93 × the side (the sitting
// pose sits on it), the body is centred horizontally, so frames can be swapped in place.
#pragma once
#include "engine/render/image.h"

namespace pv::riddleart {

/// Side of a hero frame; shown at ~150-260 px on a 1080-wide screen.
constexpr int kHeroPx = 256;
/// Height of the ground line in a hero frame, as a fraction of its side.
constexpr float kHeroFeetV = 0.93f;

/// The poses: two idle frames (played alternately about twice a second: the second dips a little
/// and blinks), "Win" (arms up, big grin, sparkles), "Die" (singed, wide-eyed and smoking, when lava
/// reaches him) and "GameOver" (sitting on the ground, sad, with tears).
enum class HeroPose { Idle, IdleBlink, Win, Die, GameOver };
constexpr int kHeroPoses = 5;

/// A frame of the hero, `px` square (clamped to [1, Image::kMaxSide]).
Image paintHero(HeroPose pose, int px = kHeroPx);

}  // namespace pv::riddleart
