// The riddle scene's pictures, in one place: the scene data asks here for every texture it puts on
// a sprite, so the riddle art can be changed or replaced by editing this file alone. Sizes are
// world units (the riddle camera shows 100 pixels per unit on the 1080 × 1920 reference screen);
// sized pictures are painted at the pixels they are shown at. Textures are kept for the run.
// Main thread only.
#pragma once
#include <string>

#include "engine/core/vec2.h"
#include "engine/render/texture.h"

namespace popvale::riddlelook {

enum class HeroMood { Idle, IdleBlink, Win, Die, GameOver };

/// The cave behind the riddle, portrait 1080 × 1920 proportions.
const pv::Texture& cave();
/// A rock slab painted for a wall of `size`.
const pv::Texture& rock(pv::Vec2 size);
/// A pin `length` long with a peg `thickness` thick, lying horizontally with its grip at the left.
const pv::Texture& pin(float length, float thickness);
/// The pin picture's height for a peg `thickness` thick (the grip is taller than the peg).
float pinPictureHeight(float thickness);
/// A lava blob (`shape` is taken modulo the number of shapes) and the glow drawn behind lava.
const pv::Texture& lava(int shape);
const pv::Texture& lavaGlow();
/// A treasure piece by template name ("coin", "gem", "ruby"; anything else: "coin").
const pv::Texture& treasure(const std::string& kind);
/// A hero frame; the feet stand at 0.93 of the frame's height from its top.
const pv::Texture& hero(HeroMood mood);

}  // namespace popvale::riddlelook
