// The bubble animation "animal_idle" of a pet bubble: the bubble squashes and bounces back while the
// pet inside blinks twice (its "_blink" picture), about one second in all.
//
// The bubble gets an Animator the first time it plays (states "still", the default, and
// "animal_idle"). The animator is switched on only while the clip plays, so resting pets cost no
// per-frame work between their idles. The clip changes only the bubble's SpriteRenderer (its
// picture and drawn size), never its transform: the bubble's colliders stay as they are.
// Main thread only.
#pragma once

namespace pv {

class Ball;

namespace powerups {

/// Seconds the "animal_idle" clip plays.
constexpr float kAnimalIdleSeconds = 1.0f;

/// Starts "animal_idle" on the bubble (its animator is switched on). Nothing without a sprite.
void playAnimalIdle(Ball& ball);
/// Switches the animator off again and puts the bubble's picture and size back as the kind has
/// them. Safe to call when nothing plays.
void endAnimalIdle(Ball& ball);

}  // namespace powerups
}  // namespace pv
